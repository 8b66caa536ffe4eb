#include "game/player/player_campaign.h"

#include <algorithm>

#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {

void PlayerCampaignSaveLoad::Describe(Fields<PlayerCampaignSaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerCampaignSaveLoad::lastStagePass);
  fields.Optional("1", &PlayerCampaignSaveLoad::isAutoMerge);
}

PlayerCampaign::PlayerCampaign() : PlayerModule(KeyUtils::CAMPAIGN_DATA) {
  Load();
  // No stage follows a lower id, so the campaign would be over before it began.
  record_.lastStagePass = std::max(record_.lastStagePass, kNothingPassed);
}

void PlayerCampaign::SetLastStagePass(int stage) {
  if (stage < record_.lastStagePass) {
    SetCurrentStage(stage);
    return;
  }
  record_.lastStagePass = stage;
  Save();
}

int PlayerCampaign::GetMapIdLastStagePass() const {
  const CampaignStageData* next =
      LoadResourceController::GetCampaignConfigCollection()->GetNextStage(record_.lastStagePass);
  return next ? CampaignMapConfig::GetMapId(next->stage)
              : CampaignMapConfig::GetMapId(record_.lastStagePass) + 1;
}

int PlayerCampaign::GetMapPick() const { return CampaignMapConfig::GetMapId(currentStage_); }

}  // namespace mergehold
