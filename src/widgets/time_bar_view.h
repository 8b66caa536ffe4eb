// A label that counts down.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Text;

/// A countdown goes on while the widget is hidden, and ends with it, without calling back. It stays recorded
/// after it has reached zero, until it is stopped or restarted with a callback.
class TimeBarView : public Component {
 public:
  static void Describe(Fields<TimeBarView>& fields);

  /// Has an effect only before the widget is first active.
  void SetColor(Color value) { color = value; }
  void ActiveBgDark(bool on);

  /// Does not stop a running countdown.
  void SetTimeNoCountDown(std::string_view text);
  /// Counts down to the day's turn as the clock sees it, replacing any countdown. When the clock turns the
  /// day, it counts to the next turn and `onNextDay` is called. Without a clock, which turns no day, it waits
  /// for one.
  void SetTimeADay(std::function<void()> onNextDay);
  /// With a callback it replaces the recorded countdown; without one it yields to it.
  void SetTimeWithMileStone(int64_t seconds, std::function<void()> callBackLoop = nullptr);
  /// Also hides the widget.
  void StopCountDown();

 private:
  void OnCreate() override;
  void Start(int64_t seconds, Routine countDown);
  Routine CountToNextDay();
  void OnDayTurned();
  void StopFollowingTheDay();

  Handle<Text> timeCountDown;
  Handle<SceneObject> bgDark;
  Color color;

  std::optional<RunningRoutine> countDown_;
  /// Set while the countdown is to the next day.
  std::optional<std::function<void()>> onNextDay_;
};

}  // namespace mergehold
