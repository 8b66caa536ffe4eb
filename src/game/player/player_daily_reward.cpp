/*
 * Moves the login calendar on by the days between two times online, and starts it again once
 * enough days are claimed.
 */
#include "game/player/player_daily_reward.h"

#include <algorithm>

#include "game/clock/time_utils.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {

void DailyRewardSaveLoad::Describe(Fields<DailyRewardSaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &DailyRewardSaveLoad::currentDay);
  fields.Optional("1", &DailyRewardSaveLoad::dayReceivedDic);
}

PlayerDailyReward::PlayerDailyReward()
    : PlayerModule(KeyUtils::DAILY_REWARD_DATA),
      DAY_MAX(static_cast<int>(LoadResourceController::GetDailyReward()->dataGroups.size())) {
  Load();
  record_.currentDay = std::max(record_.currentDay, 1);
}

void PlayerDailyReward::AddDayReceived(int day) {
  record_.dayReceivedDic.emplace(day, 1);
  Save();
}

void PlayerDailyReward::SetNextDay() {
  if (record_.currentDay < DAY_MAX) {
    // Not saved here, unlike the update below; the caller has to call Save.
    ++record_.currentDay;
  } else {
    Reset();
  }
}

void PlayerDailyReward::Reset() {
  // While a day is still unclaimed this does nothing, so the calendar waits on its last day.
  if (std::ssize(record_.dayReceivedDic) >= DAY_MAX) record_ = {};
}

void PlayerDailyReward::UpdateDailyReward(int64_t oldLastTimeOnline, int64_t lastTimeOnline) {
  if (oldLastTimeOnline <= TimeUtils::kNoTime) return;
  const int64_t days = TimeUtils::GetDayCount(oldLastTimeOnline, lastTimeOnline);
  if (record_.currentDay >= DAY_MAX) {
    Reset();
  } else if (days >= 1) {
    // Capped in 64 bits before narrowing: with seven days in the table, day 3 after ten days away
    // becomes 7, not 13.
    record_.currentDay = static_cast<int>(std::min<int64_t>(record_.currentDay + days, DAY_MAX));
  }
  Save();
}

}  // namespace mergehold
