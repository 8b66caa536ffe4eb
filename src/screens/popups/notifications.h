// Short messages that close by themselves.
#pragma once

#include "engine/ui/text.h"
#include "framework/ui/panel_controller.h"
#include "game/economy/notification_properties.h"

namespace mergehold {

class Image;

/// Closes a second after each showing. A later showing replaces the text, but not the earlier one's timer.
template <std::derived_from<ShortNotificationProperties> Props>
class NotificationPanel : public APanelController<Props> {
 public:
  static void Describe(Fields<NotificationPanel>& fields) {
    fields.template Inherit<APanelController<Props>>();
    fields.Required("notiText", &NotificationPanel::notiText);
  }

 protected:
  void OnPropertiesSet() override {
    notiText->SetText(this->Properties().noti);
    this->ImpactUiMain = this->Properties().impactUiMain;
    this->CallAfter(kSecondsShown, [this] { this->Close(); });
  }

 private:
  static constexpr float kSecondsShown = 1;

  Handle<Text> notiText;
};

class UIModuleShortNotification : public NotificationPanel<ShortNotificationProperties> {};

/// Says how much of a currency is missing.
class UIModuleRewardRequirement : public NotificationPanel<RewardRequirementProperties> {
 public:
  static void Describe(Fields<UIModuleRewardRequirement>& fields);

 private:
  void OnPropertiesSet() override;

  Handle<Image> moneyIcon;
};

/// Opens `PanelIds::ShortNoti`, without fading the home screen. A scene without screens shows nothing.
void ShowShortNotification(std::string text);

}  // namespace mergehold
