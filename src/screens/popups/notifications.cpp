/*
 * Opens the short message on request, and adds a currency icon to the panel whose text and timer
 * come from its base.
 */
#include "screens/popups/notifications.h"

#include "engine/ui/image.h"
#include "framework/ui/ui_frame.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {

void UIModuleRewardRequirement::Describe(Fields<UIModuleRewardRequirement>& fields) {
  fields.Inherit<NotificationPanel>();
  fields.Required("moneyIcon", &UIModuleRewardRequirement::moneyIcon);
}

void UIModuleRewardRequirement::OnPropertiesSet() {
  // The base call sets the text and starts the closing timer; without it this showing would not
  // close by itself.
  NotificationPanel::OnPropertiesSet();
  moneyIcon->sprite = LoadResourceController::GetMoneyIcon(Properties().moneyType);
}

void ShowShortNotification(std::string text) {
  if (const Handle<UIFrame> frame = UIFrame::Instance()) {
    frame->ShowPanel(PanelIds::ShortNoti, ShortNotificationProperties(std::move(text), false));
  }
}

}  // namespace mergehold
