// Timed work as coroutines.
//
// A routine's parameters are taken by value, and a routine is never itself a capturing lambda: its frame
// outlives the call that made it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace mergehold {

struct RoutineState;

/// A coroutine that has not begun. Hand it to `StartRoutine`, or `co_await` it from another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RoutineState;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Refers to a started routine. Dropping it does not stop the routine.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  /// Safe at any time. A routine that stops itself goes on up to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

/// Runs `routine` up to its first wait. It goes on until it ends, is stopped or its owner is destroyed;
/// hiding or disabling the owner does not stop it.
RunningRoutine StartRoutine(Owner owner, Routine routine);

/// Calls `callback` after `seconds` of game time, unless it is stopped or its owner is gone by then.
RunningRoutine CallAfter(Owner owner, float seconds, std::function<void()> callback);

/// Waits for game time, rounded up to whole steps and at least one.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Frame frame) const;

 private:
  float seconds_;
};

/// Waits for the next step, whatever the time scale.
struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

/// Waits until this step's updates and layout are done; from there, for the end of the next step.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

/// Waits until a condition holds, testing it at once and then on every step.
///
/// The condition must have a name of its own, because GCC 12 destroys a capturing lambda twice when it is
/// written inside a `co_await` expression.
class Until : public std::suspend_always {
 public:
  template <class Condition>
  explicit Until(const Condition& condition)
      : condition_(&condition),
        test_([](const void* named) -> bool { return (*static_cast<const Condition*>(named))(); }) {}
  template <class Condition>
  explicit Until(const Condition&&) = delete;

  bool await_suspend(Routine::Frame frame) const;
  bool Holds() const { return test_(condition_); }

 private:
  const void* condition_;
  bool (*test_)(const void*);
};

}  // namespace mergehold
