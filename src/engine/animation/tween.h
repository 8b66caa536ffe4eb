// Values that change over time.
//
//   Tweens::MoveTo(shot, target, 0.25f).SetEase(Ease::Linear).OnComplete(this, [this] { Hit(); });
//   co_await Tweens::ScaleTo(card, Vec2(1), 0.2f);
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/ease.h"
#include "engine/core/routine.h"

namespace mergehold {

class SceneObject;
struct TweenState;

/// Refers to a tween. Dropping it does not end the tween, and acting on one that has ended does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo };

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  /// The default is `Ease::Out`.
  Tween SetEase(Ease ease) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  /// Runs whatever the time scale is.
  Tween SetUnscaled() const;
  /// Plays backwards: jumps to the end value now and returns to the present one.
  Tween From() const;
  /// Called at the end, unless the tween is killed or `owner` is gone by then.
  Tween OnComplete(Owner owner, std::function<void()> callback) const;

  bool IsActive() const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end and calls back now.
  void Complete() const;

  /// Waits until the tween has completed or been killed.
  Routine operator co_await() const;

 private:
  friend class Sequence;

  std::weak_ptr<TweenState> state_;
};

/// Each tween starts at once, takes its start value when it first moves, and is dropped with its owner: the
/// object that it changes.
namespace Tweens {

/// Calls `apply` with the eased share, from 0 to 1.
Tween Run(Owner owner, float seconds, std::function<void(float share)> apply);
/// `value` must be a member of `owner`.
Tween To(Owner owner, float& value, float target, float seconds);

/// In the world.
Tween MoveTo(SceneObject& object, Vec3 target, float seconds);
Tween MoveXTo(SceneObject& object, float x, float seconds);
Tween MoveYTo(SceneObject& object, float y, float seconds);
/// From its anchor.
Tween MoveLocalTo(SceneObject& object, Vec2 target, float seconds);
Tween ScaleTo(SceneObject& object, Vec2 target, float seconds);
Tween ScaleXTo(SceneObject& object, float x, float seconds);
Tween ScaleYTo(SceneObject& object, float y, float seconds);

void KillAllOf(const Tracked& owner);

}  // namespace Tweens

/// Plays tweens one after another, once. Add them in the step in which they were made.
class Sequence {
 public:
  explicit Sequence(Owner owner);

  Sequence& Append(const Tween& tween);
  /// Plays beside the tween appended last.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

  /// The whole as one tween, to be awaited, completed or killed.
  Tween AsTween() const { return Tween(state_); }

 private:
  std::shared_ptr<TweenState> state_;
  double lastStart_ = 0;
};

}  // namespace mergehold
