// The calendar of daily login rewards.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

struct DailyRewardSaveLoad {
  static void Describe(Fields<DailyRewardSaveLoad>& fields);

  int currentDay = 1;
  std::map<int, int> dayReceivedDic;
};

class PlayerDailyReward : public PlayerModule<DailyRewardSaveLoad> {
 public:
  PlayerDailyReward();

  /// The highest day that can be claimed, from 1.
  int GetCurrentDay() const { return record_.currentDay; }
  bool IsNextDay(int day) const { return day == record_.currentDay; }
  bool IsReceived(int day) const { return record_.dayReceivedDic.contains(day); }
  /// Saves at once, so that a crash or a run without a clock cannot pay a day twice.
  void AddDayReceived(int day);

  /// One day on; at the last day, `Reset`.
  void SetNextDay();
  /// Starts the calendar again, but only when every day has been received.
  void Reset();
  void UpdateDailyReward(int64_t oldLastTimeOnline, int64_t lastTimeOnline);

  const int DAY_MAX;
};

}  // namespace mergehold
