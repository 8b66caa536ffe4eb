#include "game/player/player_campaign.h"

#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {

void PlayerCampaignSaveLoad::Describe(Fields<PlayerCampaignSaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerCampaignSaveLoad::lastStagePass);
  fields.Optional("1", &PlayerCampaignSaveLoad::isAutoMerge);
}

namespace {

/// The stage that the tables hold and that `stored` has passed. Every screen works from the stage after the
/// last one passed, or from the last one itself once the campaign is over, and neither exists for a stage
/// beyond the tables or in a map that they lack: the home screen would show a map and a stage of nothing.
int StageReached(int stored) {
  const CampaignStageData* held =
      LoadResourceController::GetCampaignConfigCollection()->GetStageAtOrBefore(stored);
  // Below the first stage no stage follows, so the campaign would be over before it began.
  const int reached = held ? held->stage : PlayerCampaign::kNothingPassed;
  if (stored > reached) {
    Log::Warning("the campaign's last stage passed, {}, is not in the tables, so it is read as {}", stored,
                 reached);
  }
  return reached;
}

}  // namespace

PlayerCampaign::PlayerCampaign() : PlayerModule(KeyUtils::CAMPAIGN_DATA) {
  Load();
  record_.lastStagePass = StageReached(record_.lastStagePass);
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
