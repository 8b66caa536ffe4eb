/*
 * Connects the World window and its two side columns to the rest of the menu. The window passes
 * its refresh and the tutorial's step on to the centre component. The side columns need nothing
 * from it: each binds its own buttons once, in `OnCreate`.
 */
#include "screens/campaign/world_window.h"

#include "framework/ui/ui_frame.h"
#include "game/config/r.h"
#include "screens/campaign/world_centre.h"
#include "screens/home/button_base.h"
#include "screens/popups/notifications.h"

namespace mergehold {
namespace {

// The lambda keeps the pointer, not a copy of the text, so `panelId` must outlive the button; the
// callers pass `PanelIds` constants.
void OpensPanel(ButtonBase& button, const char* panelId) {
  button.AddListener(&button, [panelId] { UIFrame::Instance()->ShowPanel(panelId); });
}

}  // namespace

void UIModuleWorld::Describe(Fields<UIModuleWorld>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("uiCenterHomeMain", &UIModuleWorld::uiCenterHomeMain);
}

void UIModuleWorld::InitOrUpdateView() { uiCenterHomeMain->InitOrUpdateView(); }

void UIModuleWorld::TutorialStep1() { uiCenterHomeMain->OnClickCampaign(); }

// The centre is refreshed each time properties arrive, so progress made since the last showing
// appears.
void UIModuleWorld::OnPropertiesSet() {
  InitOrUpdateView();
  OnChangePositionInOut(Properties().In, Properties().Out);
}

void UILeftWorld::Describe(Fields<UILeftWorld>& fields) {
  fields.Required("freeGift", &UILeftWorld::freeGift);
  fields.Required("dailyQuest", &UILeftWorld::dailyQuest);
  fields.Required("dailyReward", &UILeftWorld::dailyReward);
}

void UILeftWorld::OnCreate() {
  OpensPanel(*freeGift, PanelIds::GiftCode);
  OpensPanel(*dailyQuest, PanelIds::Quest);
  OpensPanel(*dailyReward, PanelIds::DailyReward);
}

void UIRightWorld::Describe(Fields<UIRightWorld>& fields) {
  fields.Required("onClickSetting", &UIRightWorld::onClickSetting);
  fields.Required("mailBtn", &UIRightWorld::mailBtn);
}

void UIRightWorld::OnCreate() {
  OpensPanel(*onClickSetting, PanelIds::Setting);
  mailBtn->AddListener(this, [] { ShowShortNotification(R::common::comming_soon()); });
}

}  // namespace mergehold
