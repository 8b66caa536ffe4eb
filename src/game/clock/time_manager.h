// The game's own clock.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/clock/time_utils.h"

namespace mergehold {

/// The device's clock is not trusted: the time is fetched from a web server once, and counted on from there.
/// It drives stamina, the daily roll-over and the reload of the menu at the end of the day.
class TimeManager : public Component, public SingleInstance<TimeManager> {
 public:
  static Handle<TimeManager> Ins() { return instance(); }
  /// Whether the time has been fetched in this run; false also while there is no clock.
  static bool IsTimeKnown() { return Ins() && Ins()->check; }

  /// The time stamp, or -1 while the time is unknown.
  int64_t GetCurrentTime() const;
  /// Fetches the time and catches up with what happened since the game last ran.
  void UpdateTime();
  /// For developers: the next time save counts one more day.
  void Add1Day();
  /// Saves the time as the last time online, which turns the day when it has come. Nothing while the time
  /// is unknown.
  void RecordTime();

  /// Whether the time has been fetched.
  bool check = false;
  DateTime currentTime{};
  /// The day has turned: the daily rewards and quests have rolled over. Once for each turn, whether it came
  /// with the last second of a day, with the time fetched after a night away, or at a time save. What
  /// shows the day follows this rather than a countdown of its own, whose seconds need not fall with the
  /// clock's.
  Signal<> dayTurned;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override { RecordTime(); }
  void Announce(bool turned);

  /// Asks the time URL of that index.
  void GetTime(size_t source);
  void SaveTime(DateTime fetched);
  Routine CountDays();
  Routine TimeCountDownADay();

  RunningRoutine startTime_;
};

}  // namespace mergehold
