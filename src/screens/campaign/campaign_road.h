// What the campaign's screens ask of the tables and the player's progress.
#pragma once

#include "game/config/campaign_tables.h"

namespace mergehold {

const CampaignConfigCollection& CampaignTable();

/// The stage that a battle would be fought on. Null once the campaign is finished.
const CampaignStageData* StageAfterLastPassed();

/// A stage that the cost table lacks is free.
Resource EntryCost(int stage);

/// In the player's language.
std::string MapName(int mapId);

}  // namespace mergehold
