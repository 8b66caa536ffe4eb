#include "game/player/player_time.h"

#include <algorithm>

#include "framework/util/game_constant.h"
#include "game/clock/time_manager.h"
#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_daily_reward.h"
#include "game/quests/player_daily_quest.h"

namespace mergehold {

namespace {

std::optional<int64_t> ClockTime() {
  if (!TimeManager::IsTimeKnown()) return std::nullopt;
  return TimeManager::Ins()->GetCurrentTime();
}

}  // namespace

void RequireTimeStamp(int64_t stamp, const DataNode& node) {
  if (stamp < -TimeUtils::kLastTime || stamp > TimeUtils::kLastTime) node.Fail("the time is out of range");
}

void PlayerTimeData::Describe(Fields<PlayerTimeData>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerTimeData::lastTimeOnline);
}

void PlayerTimeData::AfterRead(const DataNode& node) const { RequireTimeStamp(lastTimeOnline, node); }

PlayerTime::PlayerTime() : PlayerModule(KeyUtils::TIME_DATA) {
  if (!Load()) Save();
}

bool PlayerTime::SetLastTimeOnline(int64_t time) {
  // A run that goes on past the last year keeps the record as it was rather than damage it.
  if (time > TimeUtils::kLastTime) return false;
  if (time < record_.lastTimeOnline) {
    // A clock turned back must not roll the same days over twice once it comes forward again.
    if (!TimeUtils::IsFromAWrongClock(record_.lastTimeOnline, time)) return false;
    // Else no day would turn until the wrong time came round. The jump back pays nothing.
    Log::Warning(
        "the last time online, {}, lies further ahead of the clock's {} than a clock is turned back, "
        "so the clock's time is taken",
        TimeUtils::ToDateString(record_.lastTimeOnline), TimeUtils::ToDateString(time));
    record_.lastTimeOnline = time;
    Save();
    return false;
  }
  const bool turned = TimeUtils::IsNextDay(record_.lastTimeOnline, time);
  DataPlayer::GetModule<PlayerDailyReward>().UpdateDailyReward(record_.lastTimeOnline, time);
  DataPlayer::GetModule<PlayerDailyQuest>().UpdateDailyQuest(record_.lastTimeOnline, time);
  record_.lastTimeOnline = time;
  Save();
  return turned;
}

bool PlayerTime::SetLastTimeOnlineWithTimeInterval(int count, int64_t time) {
  return count % GameConstant::TIME_INTERVAL_SAVE_TIME == 0 && SetLastTimeOnline(time);
}

int64_t PlayerTime::GetCurrentTime() const { return ClockTime().value_or(record_.lastTimeOnline); }

int64_t PlayerTime::GetTimeToNextDay() const {
  return std::max<int64_t>(TimeUtils::NextDayTurn(record_.lastTimeOnline) - GetCurrentTime(), 0);
}

int64_t PlayerTime::GetTimeCountDownStamina() const {
  const std::optional<int64_t> now = ClockTime();
  if (!now) return -1;
  const int interval = LoadResourceController::GetStaminaConfigCollection()->dataGroups.timeInterval;
  return interval - *now % interval;
}

void PlayerTime::Add1Day() {
  record_.lastTimeOnline -= TimeUtils::GetTimeADay();
  Save();
}

}  // namespace mergehold
