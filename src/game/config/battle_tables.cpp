/*
 * Reads the waves as stages that hold rounds that hold enemies, and looks up a round or stage by
 * its number. The checks after reading refuse empty lists, and the lookups depend on that: a
 * number without a row falls back to the last row, which has to exist.
 */
#include "game/config/battle_tables.h"

namespace mergehold {

void EnemyData::Describe(Fields<EnemyData>& fields) {
  fields.Required("count", &EnemyData::count);
  fields.Required("star", &EnemyData::star);
  fields.Required("level", &EnemyData::level);
  fields.Required("characterId", &EnemyData::characterId);
  fields.Required("isBoss", &EnemyData::isBoss);
  fields.Required("timeInterval", &EnemyData::timeInterval);
}

std::shared_ptr<EnemyResource> EnemyData::GetEnemyResource() const {
  return std::make_shared<EnemyResource>(ResourceType::CharacterType, characterId, 1, level);
}

void DataARound::Describe(Fields<DataARound>& fields) {
  fields.Required("round", &DataARound::round);
  fields.Required("enemies", &DataARound::enemies);
}

void LevelGamePlayData::Describe(Fields<LevelGamePlayData>& fields) {
  fields.Required("stage", &LevelGamePlayData::stage);
  fields.Required("dataRounds", &LevelGamePlayData::dataRounds);
}

void LevelGamePlayData::AfterRead(const DataNode& node) const {
  if (dataRounds.empty()) node.Fail("a stage needs at least one round");
}

// With rounds 1 to 3, asking for 7 gives round 3, and so does asking for 0. The fallback is the
// last row in table order, not the nearest number.
const DataARound& LevelGamePlayData::GetDataRound(int round) const {
  const DataARound* row = FindRow(dataRounds, &DataARound::round, round);
  return row ? *row : dataRounds.back();
}

void LevelGamePlayCollection::AfterRead(const DataNode& node) const {
  if (dataGroups.empty()) node.Fail("the wave table needs at least one stage");
}

// The reference points into the table's own rows, so it holds only as long as they stay unchanged.
const LevelGamePlayData& LevelGamePlayCollection::GetGamePlayData(int stage) const {
  const LevelGamePlayData* row = FindRow(dataGroups, &LevelGamePlayData::stage, stage);
  return row ? *row : dataGroups.back();
}

void GamePlayCommonData::Describe(Fields<GamePlayCommonData>& fields) {
  fields.Required("mergeMax", &GamePlayCommonData::mergeMax);
  fields.Required("autoMerge", &GamePlayCommonData::autoMerge);
}

}  // namespace mergehold
