/*
 * Checks on which step a coroutine resumes after each kind of wait, and how a chain of routines
 * ends. The routines write down frame numbers, which the tests compare with the steps they ran. A
 * routine runs at once up to its first wait, and from then on only within steps.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace mergehold {
namespace {

using Frames = std::vector<int64_t>;
using Routines = EngineTest;

Routine Repeat(float seconds, int times, Frames* frames) {
  for (int i = 0; i < times; ++i) {
    co_await Seconds(seconds);
    frames->push_back(Time::Frame());
  }
}

TEST_F(Routines, WaitsAreWholeStepsAndDoNotDrift) {
  // A step is a sixtieth of a second, so 0.05 seconds take 3 steps; shorter waits still take one.
  const std::pair<float, int> stepsOf[] = {{0, 1}, {0.005f, 1}, {Time::kStep, 1}, {0.05f, 3}, {1, 60}};
  for (const auto& [seconds, steps] : stepsOf) {
    Frames frames;
    const int64_t start = Time::Frame();
    StartRoutine(&*runtime, Repeat(seconds, 1000, &frames));
    Step(1000 * steps);
    ASSERT_EQ(frames.size(), 1000u) << seconds;
    // After 1000 waits in a row, even a small error in each would show as a different last frame.
    EXPECT_EQ(frames.back() - start, 1000 * steps) << seconds;
  }
}

Routine WaitInEveryWay(const bool* open, Frames* frames) {
  frames->push_back(Time::Frame());
  co_await NextFrame();
  co_await EndOfFrame();
  frames->push_back(Time::Frame());
  co_await EndOfFrame();
  frames->push_back(Time::Frame());
  co_await Repeat(0.05f, 1, frames);
  const auto isOpen = [open] { return *open; };
  co_await Until(isOpen);
  // The condition already holds, so this wait costs no step.
  co_await Until(isOpen);
  frames->push_back(Time::Frame());
}

TEST_F(Routines, EachKindOfWaitResumesOnItsStep) {
  bool open = false;
  Frames frames;
  const RunningRoutine routine = StartRoutine(&*runtime, WaitInEveryWay(&open, &frames));
  Step(9);
  EXPECT_TRUE(routine.IsRunning());
  open = true;
  Step();
  // The second wait for the end of a frame lasts until frame 2, 0.05 seconds add 3 steps, and the
  // door opened after step 9 is noticed in step 10.
  EXPECT_EQ(frames, (Frames{0, 1, 2, 5, 10}));
  EXPECT_FALSE(routine.IsRunning());
}

Routine StopSelf(RunningRoutine* self) {
  co_await NextFrame();
  // Runs a step after the start, when the handle has been assigned. It stops the outer routine,
  // which is waiting for this one.
  self->Stop();
}

Routine AwaitThenFail(Routine inner) {
  co_await inner;
  ADD_FAILURE() << "went on after the routine that it awaited had stopped or thrown";
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("broken");
}

TEST_F(Routines, StoppingOrThrowingInsideEndsTheWholeChain) {
  RunningRoutine stopped;
  stopped = StartRoutine(&*runtime, AwaitThenFail(StopSelf(&stopped)));
  const RunningRoutine thrown = StartRoutine(&*runtime, AwaitThenFail(Throw()));
  Step(3);
  EXPECT_FALSE(stopped.IsRunning() || thrown.IsRunning());
  // The exception passes through both routines and is logged once.
  EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace mergehold
