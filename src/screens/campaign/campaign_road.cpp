/*
 * Answers the campaign screens' questions by joining the config tables with the player's progress.
 */
#include "screens/campaign/campaign_road.h"

#include "framework/localization/localization.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_campaign.h"

namespace mergehold {

const CampaignConfigCollection& CampaignTable() {
  return *LoadResourceController::GetCampaignConfigCollection();
}

const CampaignStageData* StageAfterLastPassed() {
  // Starts from the last stage passed, not from the stage picked on the map screen.
  return CampaignTable().GetNextStage(DataPlayer::GetModule<PlayerCampaign>().GetLastStagePass());
}

Resource EntryCost(int stage) {
  const auto* row =
      LoadResourceController::GetCampaignRequireConfigCollection()->GetCampaignRequireData(stage);
  // A price of 0 stamina spares callers a null case.
  return row ? row->require.GetResource() : Resource::Money(MoneyType::Stamina, 0);
}

// Map 3 is looked up under the key map_3.
std::string MapName(int mapId) { return Localization::Current().Get("map", fmt::format("map_{}", mapId)); }

}  // namespace mergehold
