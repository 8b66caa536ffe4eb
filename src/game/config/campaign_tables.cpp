/*
 * Groups the flat stage rows into a tree of modes, maps and stages, and answers questions about
 * it. Convert builds the tree once the rows are read; the lookups that go through it split a stage
 * id into mode and map number, go down level by level and hand on null when a level is missing.
 * The states of stages, maps and modes come from comparing their own number with the player's
 * progress. The entry costs have a dictionary of their own, keyed by stage.
 */
#include "game/config/campaign_tables.h"

#include <algorithm>

#include "game/player/player_campaign.h"

namespace mergehold {

namespace {

/// Progress recorded in this mode marks every mode as still to come.
constexpr int kComingSoonMode = 1000;

const PlayerCampaign& Campaign() { return DataPlayer::GetModule<PlayerCampaign>(); }

// With 102005 reached, stage 102004 is Completed, 102005 is Opening and 102006 is Lock. The same
// rule serves map and mode numbers, so State needs these three enumerators.
template <class State>
State Judge(int id, int reached) {
  if (id == reached) return State::Opening;
  return id < reached ? State::Completed : State::Lock;
}

}  // namespace

void CampaignStageData::Describe(Fields<CampaignStageData>& fields) {
  fields.Required("stage", &CampaignStageData::stage);
  fields.Required("rewards", &CampaignStageData::rewards);
}

StageState CampaignStageData::GetState() const {
  return Judge<StageState>(stage, Campaign().GetLastStagePass());
}

// Takes the first row with a higher id, so the list must be in ascending order. The given stage
// need not be in the list, which lets a search go on into a following map.
const CampaignStageData* CampaignMapConfig::GetNextStage(int stage) const {
  const auto next = std::ranges::find_if(stageList, [stage](const auto& row) { return row.stage > stage; });
  return next == stageList.end() ? nullptr : &*next;
}

const CampaignStageData* CampaignMapConfig::GetStageWithStageId(int stageId) const {
  return FindRow(stageList, &CampaignStageData::stage, stageId);
}

MapState CampaignMapConfig::GetState() const {
  return Judge<MapState>(mapId, Campaign().GetMapIdLastStagePass());
}

const CampaignMapConfig* CampaignModeConfig::GetMapWithId(int mapId) const {
  return FindRow(mapList, &CampaignMapConfig::mapId, mapId);
}

const CampaignMapConfig* CampaignModeConfig::GetMapWithStageId(int stageId) const {
  return GetMapWithId(CampaignMapConfig::GetMapId(stageId));
}

// The mode's last stage itself does not count as passed: the comparison is strict.
bool CampaignModeConfig::IsPassModeWithStage(int stage) const {
  return !mapList.empty() && !mapList.back().stageList.empty() &&
         mapList.back().stageList.back().stage < stage;
}

ModeState CampaignModeConfig::GetStateWithModeId() const {
  const int reached = GetModeId(Campaign().GetLastStagePass());
  // Tested before the comparison, because mode 1000 would otherwise show each lower mode as
  // Completed.
  return reached == kComingSoonMode ? ModeState::CommingSoon : Judge<ModeState>(modeId, reached);
}

const CampaignModeConfig* CampaignWorldConfig::GetModeCampaignWithId(int id) const {
  return FindRow(modeConfigList, &CampaignModeConfig::modeId, id);
}

const CampaignModeConfig* CampaignWorldConfig::GetModeCampaignWithStageId(int stageId) const {
  return GetModeCampaignWithId(CampaignModeConfig::GetModeId(stageId));
}

int CampaignWorldConfig::GetMaxStage() const {
  const auto missing = [](std::string_view what) {
    Log::Error("GetMaxStage(): {} null", what);
    return 0;
  };
  // Each level is tested before back() is called on it, as back() on an empty vector is undefined.
  if (modeConfigList.empty()) return missing("mode config");
  const auto& maps = modeConfigList.back().mapList;
  if (maps.empty()) return missing("map list");
  const auto& stages = maps.back().stageList;
  return stages.empty() ? missing("stage list") : stages.back().stage;
}

void CampaignConfigCollection::Convert() {
  if (dataGroups.empty()) return;
  // Starting from an empty tree keeps a second call from adding the modes twice.
  worldConfig = {};
  // The last row sets the highest mode, which relies on the stage order. A mode number without
  // rows still gets an entry.
  for (int modeId = 1; modeId <= CampaignModeConfig::GetModeId(dataGroups.back().stage); ++modeId) {
    CampaignModeConfig& mode = worldConfig.modeConfigList.emplace_back();
    mode.modeId = modeId;
    // Each mode starts with map 1, so the back() calls below always find a map. It stays, empty,
    // when the mode's first row belongs to a later map.
    mode.mapList.emplace_back().mapId = 1;
    for (const CampaignStageData& row : dataGroups) {
      if (CampaignModeConfig::GetModeId(row.stage) != modeId) continue;
      const int mapId = CampaignMapConfig::GetMapId(row.stage);
      // A new map begins wherever the map number changes, so rows of one map must stand together;
      // otherwise the map would appear twice.
      if (mapId != mode.mapList.back().mapId) mode.mapList.emplace_back().mapId = mapId;
      mode.mapList.back().stageList.push_back(row);
    }
  }
}

const CampaignStageData* CampaignConfigCollection::GetNextStage(int stageId) const {
  const CampaignModeConfig* mode = GetModeCampaignWithStageId(stageId);
  const CampaignMapConfig* map = mode ? mode->GetMapWithStageId(stageId) : nullptr;
  if (!map) return nullptr;
  if (const CampaignStageData* next = map->GetNextStage(stageId)) return next;

  // After the last stage of map 2 in mode 1, map 3 is tried first, then map 1 of mode 2. Only the
  // very next number is tried, so maps and modes must be numbered without gaps.
  const CampaignMapConfig* nextMap = mode->GetMapWithId(map->mapId + 1);
  if (!nextMap) {
    const CampaignModeConfig* nextMode = GetModeCampaignWithId(mode->modeId + 1);
    nextMap = nextMode ? nextMode->GetMapWithId(1) : nullptr;
  }
  // Ids grow with map and mode, so the first stage of the following map is already higher than
  // stageId.
  return nextMap ? nextMap->GetNextStage(stageId) : nullptr;
}

const CampaignMapConfig* CampaignConfigCollection::GetMapCampaignConfigWithStageId(int stageId) const {
  const CampaignModeConfig* mode = GetModeCampaignWithStageId(stageId);
  return mode ? mode->GetMapWithStageId(stageId) : nullptr;
}

const CampaignStageData* CampaignConfigCollection::GetStageCampaignWithStageId(int stageId) const {
  const CampaignMapConfig* map = GetMapCampaignConfigWithStageId(stageId);
  return map ? map->GetStageWithStageId(stageId) : nullptr;
}

// Scans all the rows and keeps the best match, so it needs neither the tree nor the row order.
// With stages 101001 and 101003, 101002 gives 101001.
const CampaignStageData* CampaignConfigCollection::GetStageAtOrBefore(int stageId) const {
  const CampaignStageData* found = nullptr;
  for (const CampaignStageData& row : dataGroups) {
    if (row.stage <= stageId && (!found || row.stage > found->stage)) found = &row;
  }
  return found;
}

bool CampaignConfigCollection::IsPassWorldWithId(int stage) const {
  const CampaignModeConfig* mode = GetModeCampaignWithStageId(stage);
  return mode && mode->IsPassModeWithStage(stage);
}

void CampaignRequireConfigData::Describe(Fields<CampaignRequireConfigData>& fields) {
  fields.Required("stage", &CampaignRequireConfigData::stage);
  fields.Required("require", &CampaignRequireConfigData::require);
}

void CampaignRequireConfigCollection::Convert() {
  requireDict.clear();
  for (const CampaignRequireConfigData& row : dataGroups) {
    // emplace leaves an existing entry alone and reports false, which is how a repeated stage
    // shows up.
    if (!requireDict.emplace(row.stage, row).second) {
      throw DataError(fmt::format("stage {} has two entry costs", row.stage));
    }
  }
}

const CampaignRequireConfigData* CampaignRequireConfigCollection::GetCampaignRequireData(int stage) const {
  const auto row = requireDict.find(stage);
  return row == requireDict.end() ? nullptr : &row->second;
}

void StaminaConfigData::Describe(Fields<StaminaConfigData>& fields) {
  fields.Required("maxStamina", &StaminaConfigData::maxStamina);
  fields.Required("timeInterval", &StaminaConfigData::timeInterval);
  fields.Required("staminaBonus", &StaminaConfigData::staminaBonus);
}

void StaminaConfigData::AfterRead(const DataNode& node) const {
  if (timeInterval < 1) node.Fail("the time interval must be at least one second");
}

}  // namespace mergehold
