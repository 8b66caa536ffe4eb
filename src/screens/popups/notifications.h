// Short messages that close by themselves.
#pragma once

#include "framework/ui/panel_controller.h"
#include "game/economy/notification_properties.h"

namespace mergehold {

class Image;
class Text;

class UIModuleShortNotification : public APanelController<ShortNotificationProperties> {
 public:
  static void Describe(Fields<UIModuleShortNotification>& fields);

 protected:
  void OnPropertiesSet() override;

 private:
  Handle<Text> notiText;
};

/// Says how much of a currency is missing.
class UIModuleRewardRequirement : public APanelController<RewardRequirementProperties> {
 public:
  static void Describe(Fields<UIModuleRewardRequirement>& fields);

 private:
  void OnPropertiesSet() override;

  Handle<Text> notiText;
  Handle<Image> moneyIcon;
};

/// Opens `PanelIds::ShortNoti`, without fading the home screen.
void ShowShortNotification(std::string text);

}  // namespace mergehold
