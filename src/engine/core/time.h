// Game time, which passes in fixed steps.
#pragma once

#include <cstdint>

namespace mergehold {

class Time {
 public:
  static constexpr int kStepsPerSecond = 60;
  /// Seconds of one step, unaffected by the time scale.
  static constexpr float kStep = 1.0f / kStepsPerSecond;

  /// Seconds of game time that this step covers.
  static float Delta();
  /// How many steps have begun.
  static int64_t Frame();
  /// Game time since the run began, in steps; whole numbers for as long as the scale is 1.
  static double ScaledSteps();
  /// 1 is normal speed; 0 stops whatever does not run on unscaled time.
  static void SetScale(float scale);

 private:
  friend class Runtime;
  static void Advance();
};

}  // namespace mergehold
