/*
 * Turns clicks in the demo hub into opened windows, shown panels and a few direct calls. The home
 * window binds its operations once, while the back button checks the current window in each late
 * update and hides where there is nothing to go back to.
 */
#include "devtools/hub/hub_window.h"

#include "framework/ui/ui_frame.h"
#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_campaign.h"

namespace mergehold {
namespace {

void OpenCampaign() {
  const int lastPassed = DataPlayer::GetModule<PlayerCampaign>().GetLastStagePass();
  const auto* map =
      LoadResourceController::GetCampaignConfigCollection()->GetMapCampaignConfigWithStageId(lastPassed);
  // The window takes the map itself as its argument, so without one the click ends in a log entry.
  if (!map) return Log::Error("No map holds stage {}", lastPassed);
  UIFrame::Instance()->OpenWindow(WindowIds::StageCampaign, *map);
}

}  // namespace

void UIModuleHomeMainDemo::AddListeners() {
  AWindowController::AddListeners();
  const auto bind = [this](std::string_view name, std::function<void()> operation) {
    const SceneObject* button = Object().Find(name);
    // A name that matches no object stops the binding here, so a renamed button shows up when the
    // window is set up and not at its first click.
    if (!button) throw DataError(fmt::format("{} has no button \"{}\"", Object().Name(), name));
    button->Require<Button>().clicked.Connect(this, std::move(operation));
  };
  // Only the pointer is captured, so an id must outlive the button. The frame is looked up at the
  // click.
  const auto window = [](const char* id) { return [id] { UIFrame::Instance()->OpenWindow(id); }; };
  const auto panel = [](const char* id) { return [id] { UIFrame::Instance()->ShowPanel(id); }; };

  bind("inventory", window(WindowIds::Inventory));
  bind("item_tool_tip", panel(PanelIds::ItemToolTip));
  bind("ads", window(WindowIds::Ads));
  bind("shop", window(WindowIds::Shop));
  bind("daily_reward", panel(PanelIds::DailyReward));
  bind("daily_quest", panel(PanelIds::Quest));
  bind("campaign", OpenCampaign);
  bind("gacha", window(WindowIds::Gacha));
  bind("setting", panel(PanelIds::Setting));
  bind("gift_code", panel(PanelIds::GiftCode));
  bind("send_to_server", DataPlayer::SendDataToServer);
}

void HubBackButton::OnCreate() {
  backBtn->clicked.Connect(this, [] { UIFrame::Instance()->CloseCurrentWindow(); });
}

void HubBackButton::OnLateUpdate() {
  const WindowControllerBase* window = UIFrame::Instance()->GetCurrentWindow();
  backBtn->Object().SetActive(window && window->ScreenId != WindowIds::HomeMainDemo);
}

}  // namespace mergehold
