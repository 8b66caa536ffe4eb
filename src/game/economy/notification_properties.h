// The arguments of the short toasts.
#pragma once

#include "framework/ui/screen_properties.h"

namespace mergehold {

/// For `PanelIds::ShortNoti`.
struct ShortNotificationProperties : PanelProperties {
  ShortNotificationProperties() = default;
  ShortNotificationProperties(std::string noti, bool impactUiMain)
      : noti(std::move(noti)), impactUiMain(impactUiMain) {}

  std::string noti;
  bool impactUiMain = false;
};

/// For `PanelIds::RewardRequirement`, which says what the wallet is short of.
struct RewardRequirementProperties : ShortNotificationProperties {
  RewardRequirementProperties() = default;
  RewardRequirementProperties(std::string noti, int moneyType, bool impactUiMain)
      : ShortNotificationProperties(std::move(noti), impactUiMain), moneyType(moneyType) {}

  int moneyType = 0;
};

}  // namespace mergehold
