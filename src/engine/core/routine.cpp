/*
 * Runs coroutines from two points of a step, the Routines and EndOfFrame phases. StartRoutine
 * hands a RoutineState to the scheduler and at once runs the coroutine up to its first wait. Each
 * awaiter records in that state which frame to resume and what it waits for, and the scheduler
 * tests those records on every pass. Routines that await one another share one state and pass
 * control directly between themselves, without the scheduler.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace mergehold {

/// A started routine, with the routines that it is awaiting, and what the innermost of them waits for.
struct RoutineState {
  enum class Wait { Time, Frame, EndOfFrame, Condition };

  RoutineState(Owner owner, Routine routine) : owner(owner), root(std::move(routine)) {
    // The promise keeps a raw pointer to this state, so the state must not move once it is built.
    root->frame_.promise().state = this;
    innermost = root->frame_;
  }

  bool IsLive() const { return !ended && owner; }

  bool IsDue(Phase phase) const {
    // Only an EndOfFrame wait is served in the EndOfFrame phase; the other three are tested in the
    // Routines phase alone.
    if ((wait == Wait::EndOfFrame) != (phase == Phase::EndOfFrame)) return false;
    switch (wait) {
      case Wait::Time:
        return Time::ScaledSteps() >= wakeAt;
      case Wait::Frame:
        return static_cast<double>(Time::Frame()) >= wakeAt;
      case Wait::Condition:
        return condition->Holds();
      case Wait::EndOfFrame:
        break;
    }
    return true;
  }

  void Resume() {
    executing = true;
    innermost.resume();
    executing = false;
    if (root->frame_.done()) {
      // Rethrows what escaped the outermost routine, so that Guarded logs it.
      Guarded([this] { root->await_resume(); });
      ended = true;
    }
    if (ended) root.reset();
  }

  void Stop() {
    ended = true;
    // A routine that stops itself is still executing in its frame, so the frame is left for Resume
    // to destroy once control is back.
    if (!executing) root.reset();
  }

  static RoutineState& Suspend(Routine::Frame frame, Wait wait) {
    RoutineState& state = *frame.promise().state;
    state.innermost = frame;
    state.wait = wait;
    return state;
  }

  Owner owner;
  std::optional<Routine> root;
  std::coroutine_handle<> innermost;
  Wait wait = Wait::Frame;
  // Counted in scaled steps for a Time wait and in frames for a Frame wait.
  double wakeAt = 0;
  const Until* condition = nullptr;
  bool executing = false;
  bool ended = false;
};

namespace {

class Scheduler : public Tracked {
 public:
  Scheduler() {
    for (Phase phase : {Phase::Routines, Phase::EndOfFrame}) {
      Runtime::At(phase).Connect(this, [this, phase] { ResumeDue(phase); });
    }
  }

  void Add(std::shared_ptr<RoutineState> routine) { routines_.push_back(std::move(routine)); }

 private:
  void ResumeDue(Phase phase) {
    // The count is fixed before the pass, so a routine started during it is first tested in a
    // later one.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
      RoutineState& routine = *routines_[i];
      const bool sound = Guarded([&] {
        if (routine.IsLive() && routine.IsDue(phase)) routine.Resume();
      });
      // A condition that throws ends its routine, and a lost owner frees the frame here.
      if (!sound || !routine.owner) routine.Stop();
    }
    std::erase_if(routines_, [](const auto& routine) { return routine->ended; });
  }

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

Routine WaitThenCall(float seconds, std::function<void()> callback) {
  co_await Seconds(seconds);
  callback();
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  // Without a caller, or once the routine is stopped, control falls back to Resume.
  return promise.caller && !promise.state->ended ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  promise_type& promise = frame_.promise();
  promise.state = caller.promise().state;
  promise.caller = caller;
  // A routine that has stopped itself does not begin the one it awaits.
  if (promise.state->ended) return std::noop_coroutine();
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

bool RunningRoutine::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsLive();
}

void RunningRoutine::Stop() {
  if (const auto state = state_.lock()) state->Stop();
}

RunningRoutine StartRoutine(Owner owner, Routine routine) {
  if (!owner) return {};
  const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
  Runtime::Get<Scheduler>().Add(state);
  state->Resume();
  return RunningRoutine(state);
}

RunningRoutine CallAfter(Owner owner, float seconds, std::function<void()> callback) {
  return StartRoutine(owner, WaitThenCall(seconds, std::move(callback)));
}

void Seconds::await_suspend(Routine::Frame frame) const {
  // Keeps a float that lies just above a whole number of steps, such as 0.05f, from costing one more.
  constexpr double kTolerance = 1e-3;
  // For 0.02 s this is 1.2 steps, rounded up to 2: awaited at scaled step 10, it wakes at 12. Zero
  // or negative seconds still cost one step.
  const double steps = std::max(1.0, std::ceil(double{seconds_} * Time::kStepsPerSecond - kTolerance));
  RoutineState::Suspend(frame, RoutineState::Wait::Time).wakeAt = Time::ScaledSteps() + steps;
}

void NextFrame::await_suspend(Routine::Frame frame) const {
  RoutineState::Suspend(frame, RoutineState::Wait::Frame).wakeAt = static_cast<double>(Time::Frame() + 1);
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
  RoutineState::Suspend(frame, RoutineState::Wait::EndOfFrame);
}

bool Until::await_suspend(Routine::Frame frame) const {
  RoutineState& state = RoutineState::Suspend(frame, RoutineState::Wait::Condition);
  // The awaiter lives in the suspended coroutine's frame, so the pointer holds for as long as the
  // wait does.
  state.condition = this;
  // False carries on without suspending. A stopped routine must suspend even if the condition
  // holds, or it would run past its wait.
  return state.ended || !Holds();
}

}  // namespace mergehold
