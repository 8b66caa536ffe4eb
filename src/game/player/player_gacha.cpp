/*
 * Keeps the time of the last free draw for each gacha pack and works out from it how far off the
 * next one is. Times are checked as the record is read.
 */
#include "game/player/player_gacha.h"

#include "game/clock/time_utils.h"
#include "game/config/gacha_table.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_time.h"

namespace mergehold {

void PlayerGachaSaveLoad::Describe(Fields<PlayerGachaSaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerGachaSaveLoad::lastTimeGacha1Dict);
}

void PlayerGachaSaveLoad::AfterRead(const DataNode& node) const {
  for (const auto& [id, time] : lastTimeGacha1Dict) RequireTimeStamp(time, node);
}

PlayerGacha::PlayerGacha() : PlayerModule(KeyUtils::GACHA_DATA) {
  if (Load()) return;
  const auto packs = std::ssize(LoadResourceController::GetGachaConfigCollection()->dataGroups);
  // Pack ids run from 1 to the number of packs in the table. These defaults are not written here.
  for (int id = 1; id <= packs; ++id) record_.lastTimeGacha1Dict[id] = 0;
}

void PlayerGacha::SetLastTimeGacha1Free(int id, int64_t currentTime) {
  record_.lastTimeGacha1Dict[id] = currentTime;
  Save();
}

void PlayerGacha::TrustStartsAt(int64_t now) {
  bool changed = false;
  for (auto& [id, time] : record_.lastTimeGacha1Dict) {
    const int64_t start = TimeUtils::TrustedStart(time, now);
    changed = changed || start != time;
    time = start;
  }
  if (changed) Save();
}

int64_t PlayerGacha::GetRangeTime(int id, int64_t timeConfig, int64_t currentTime) const {
  const auto last = record_.lastTimeGacha1Dict.find(id);
  // A pack without an entry, such as one added to the tables after the record was stored, gets 0
  // and so has its free draw at once.
  if (last == record_.lastTimeGacha1Dict.end() || last->second < TimeUtils::kNoTime) return 0;
  return TimeUtils::GetGachaTime(last->second, timeConfig, currentTime);
}

}  // namespace mergehold
