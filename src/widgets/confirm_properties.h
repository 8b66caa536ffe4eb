// A yes/no question, or a message to be read, as the argument of `PanelIds::Confirm`.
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
  /// False for a message that asks nothing: it has one button, which answers yes.
  bool question = true;
  bool impactUiMain;
  std::function<void()> yesCallback;
  std::function<void()> noCallback;
};

}  // namespace mergehold
