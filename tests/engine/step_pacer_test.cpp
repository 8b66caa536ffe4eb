/*
 * Checks that frame times turn into sixty steps a second, whatever the display's rate.
 */
#include "engine/core/step_pacer.h"

#include <gtest/gtest.h>

namespace mergehold {
namespace {

TEST(StepPacer, RunsSixtyStepsASecondOnAnyDisplay) {
  for (int hertz : {24, 60, 75, 144}) {
    StepPacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 100 * hertz; ++frame) steps += pacer.StepsAfter(1.0 / hertz);
    EXPECT_EQ(steps, 6000) << hertz;
  }
}

TEST(StepPacer, IgnoresJitterAndForgetsAStall) {
  StepPacer pacer;
  // Thirty seconds would be 1800 steps; the surplus over the cap must not spill into the next
  // frames.
  EXPECT_EQ(pacer.StepsAfter(30), StepPacer::kMaxStepsAtOnce);
  for (double jitter : {-0.003, 0.003, 0.002, -0.004}) EXPECT_EQ(pacer.StepsAfter(1.0 / 60 + jitter), 1);
}

}  // namespace
}  // namespace mergehold
