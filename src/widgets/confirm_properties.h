// A yes/no question, as the argument of `PanelIds::Confirm`.
#pragma once

#include "framework/ui/screen_properties.h"

namespace mergehold {

/// Either callback may be empty. The panel clears both with its first answer.
struct ConfirmProperties : PanelProperties {
  ConfirmProperties(std::string content, std::function<void()> yesCallback,
                    std::function<void()> noCallback = nullptr, bool impactUiMain = false)
      : content(std::move(content)),
        impactUiMain(impactUiMain),
        yesCallback(std::move(yesCallback)),
        noCallback(std::move(noCallback)) {}

  std::string content;
  bool impactUiMain;
  std::function<void()> yesCallback;
  std::function<void()> noCallback;
};

}  // namespace mergehold
