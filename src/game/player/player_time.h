// The last time online, from which the day rolls over.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

struct PlayerTimeData {
  static void Describe(Fields<PlayerTimeData>& fields);
  void AfterRead(const DataNode& node) const;

  int64_t lastTimeOnline = 0;
};

/// Rejects the record at `node` when `stamp` is no date, so that arithmetic on stored times cannot overflow.
void RequireTimeStamp(int64_t stamp, const DataNode& node);

class PlayerTime : public PlayerModule<PlayerTimeData> {
 public:
  PlayerTime();

  /// 0 before the clock has ever been set.
  int64_t GetLastTimeOnline() const { return record_.lastTimeOnline; }
  /// Rolls the daily rewards and quests over when the day has turned, and saves; true when it did. A time
  /// earlier than the stored one changes nothing, unless the stored one came from a wrong clock: then the
  /// time is taken, and pays nothing.
  bool SetLastTimeOnline(int64_t time);
  /// The same, on every tenth `count` only.
  bool SetLastTimeOnlineWithTimeInterval(int count, int64_t time);
  /// The clock's time, or without one the last time online.
  int64_t GetCurrentTime() const;
  /// Seconds until the day turns: from the clock's time, which may be behind the last time online, to the
  /// turn that follows the last time online. 0 once it has come; without a clock, from the last time online.
  int64_t GetTimeToNextDay() const;
  /// Seconds to the next stamina step; -1 without a clock.
  int64_t GetTimeCountDownStamina() const;
  /// For developers: the next time save counts one more day.
  void Add1Day();
};

}  // namespace mergehold
