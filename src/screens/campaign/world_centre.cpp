/*
 * Shows the stage to play next, with its map and its price, and leads through the line-up into the
 * battle. `InitOrUpdateView` works out `nextStage_` and `require_`, and the campaign button,
 * `Fight` and the chest use these as they stand. It therefore has to run before the first click,
 * and again whenever the progress or the picked map changes.
 */
#include "screens/campaign/world_centre.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/ui_loading.h"
#include "framework/ui/ui_frame.h"
#include "framework/util/game_constant.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/player/player_campaign.h"
#include "game/player/player_money.h"
#include "screens/campaign/campaign_road.h"
#include "screens/lineup/foundation_properties.h"
#include "screens/popups/notifications.h"
#include "screens/popups/reward_toast.h"
#include "screens/services/tracking_manager.h"
#include "widgets/price_views.h"

namespace mergehold {

void UICenterWorld::Describe(Fields<UICenterWorld>& fields) {
  fields.Required("requireView", &UICenterWorld::requireView);
  fields.Required("onClickCampaign", &UICenterWorld::onClickCampaign);
  fields.Required("buttonChest", &UICenterWorld::buttonChest);
  fields.Required("selectMapBtn", &UICenterWorld::selectMapBtn);
  fields.Required("mapTitle", &UICenterWorld::mapTitle);
  fields.Required("currentStage", &UICenterWorld::currentStage);
}

void UICenterWorld::OnCreate() {
  onClickCampaign->clicked.Connect(this, &UICenterWorld::OnClickCampaign);
  buttonChest->clicked.Connect(this, &UICenterWorld::OnClickChest);
  selectMapBtn->clicked.Connect(this, &UICenterWorld::OnClickSelectMap);
}

void UICenterWorld::InitOrUpdateView() {
  const PlayerCampaign& campaign = DataPlayer::GetModule<PlayerCampaign>();
  const int base = campaign.IsPickMap() ? campaign.GetCurrentStage() : campaign.GetLastStagePass();
  nextStage_ = CampaignTable().GetNextStage(base);
  // If stage 30 is the last, `nextStage_` is null and the title, icon and price are those of 30.
  // The null also tells `OnClickCampaign` that there is nothing to fight.
  const int stage = nextStage_ ? nextStage_->stage : base;
  const int mapId = CampaignMapConfig::GetMapId(stage);

  selectMapBtn->Object().Require<Image>().sprite = LoadResourceController::GetCampaignMapIcon(mapId);
  mapTitle->SetText(MapName(mapId));
  currentStage->SetText(UtilityManager::FormatCampaignStageToLocalize(stage));
  require_ = EntryCost(stage);
  requireView->SetData(require_);
}

void UICenterWorld::OnClickCampaign() {
  // The battle is fought on the stage after the last one passed, whichever stage a pick has put on show.
  if (!nextStage_ || !StageAfterLastPassed()) return ShowShortNotification(R::common::comming_soon());
  // Only a check: the price is taken in `Fight`, so a player who leaves the line-up without
  // starting has paid nothing.
  if (!DataPlayer::GetModule<PlayerMoney>().IsEnoughMoney(require_, true)) return;
  // The callback runs later, from another panel, so it holds a handle to this component and not a
  // bare `this`.
  UIFrame::Instance()->ShowPanel(
      PanelIds::Foundation, FoundationProperties([self = Handle<UICenterWorld>(this)] { self->Fight(); }));
}

// Runs when the line-up calls back. It takes the `require_` that `OnClickCampaign` checked, and
// does so before the loading of the battle begins.
void UICenterWorld::Fight() {
  DataPlayer::GetModule<PlayerMoney>().SubOne(require_.id, require_.number);
  TrackingManager::instance()->PushEvent(EventTracking::PlayLevel);
  UtiliExtension::ShowLoading(GameConstant::GAME_PLAY);
}

// A preview of the next stage's rewards: nothing is added to the player's resources here. Without
// a next stage, the click does nothing.
void UICenterWorld::OnClickChest() {
  if (nextStage_) ShowRewardToast(nextStage_->rewards);
}

void UICenterWorld::OnClickSelectMap() {
  // The mode comes from the last stage passed, even while a picked map is on show. If no mode
  // holds that stage, no panel opens.
  const int lastPassed = DataPlayer::GetModule<PlayerCampaign>().GetLastStagePass();
  if (const CampaignModeConfig* mode = CampaignTable().GetModeCampaignWithStageId(lastPassed)) {
    UIFrame::Instance()->ShowPanel(PanelIds::MapCampaign, *mode);
  }
}

}  // namespace mergehold
