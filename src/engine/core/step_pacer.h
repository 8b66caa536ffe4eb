// Turns real time into fixed steps.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace mergehold {

class StepPacer {
 public:
  /// After a longer stall the game does not race to catch up; the rest of the time is lost.
  static constexpr int kMaxStepsAtOnce = 6;

  /// How many steps to run now that `seconds` more have passed. Rounding to the nearest, rather than down,
  /// keeps a 60 Hz display with a little jitter at one step a frame.
  int StepsAfter(double seconds) {
    owed_ = std::min<double>(owed_ + seconds * Time::kStepsPerSecond, kMaxStepsAtOnce);
    const int steps = static_cast<int>(std::floor(owed_ + 0.5));
    owed_ -= steps;
    return steps;
  }

  double SecondsToNextStep() const { return (1 - owed_) / Time::kStepsPerSecond; }

 private:
  double owed_ = 0;  ///< In steps.
};

}  // namespace mergehold
