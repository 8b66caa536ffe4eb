/*
 * Runs tweens, sequences and their callbacks. One Player owns the running states, and in the tween
 * phase it adds the step to each one's elapsed time and seeks to it; Seek shows an eased share
 * through the apply function until the length is reached. Tween handles hold weak references, so
 * they act on a state only while it exists. A sequence is itself a state whose parts are seeked by
 * it instead of by the Player.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace mergehold {

struct TweenState {
  /// Sums of steps fall a little short of the durations that they should equal.
  static constexpr double kTolerance = 1e-5;

  bool IsActive() const { return !ended && owner; }
  // Delay 0.5, duration 0.25 and three loops make 1.25. An endless tween counts as one round.
  double Length() const { return delay + duration * std::max(loops, 1); }

  void Show(float progress) {
    // The reversal comes after the easing, so a reversed tween eases in the same manner from the
    // end value to the start.
    const float share = Eased(ease, progress);
    if (apply) apply(reversed ? 1 - share : share);
  }

  /// Shows the state at `time` seconds after the start.
  void Seek(double time) {
    // Nothing is shown during the delay, so a tween does not take its start value until its turn
    // comes.
    if (!IsActive() || time + kTolerance < delay) return;
    // A finite tween of no duration always ends here, before the division below.
    if (loops != Tween::kForever && time + kTolerance >= Length()) return Complete();
    // A part's callback may end the whole sequence, so that is checked before each part. Parts
    // that are over ignore the call.
    for (size_t i = 0; i < parts.size() && !ended; ++i) parts[i]->Seek(time - delay);
    double cycle = 0;
    // The whole part counts finished rounds and the fraction is the progress: with duration 0.5
    // and no delay, 0.7 seconds give round 1 and progress 0.4. Yoyo runs odd rounds backwards, so
    // it shows 0.6.
    const auto progress = static_cast<float>(std::modf(std::max(0.0, time - delay) / duration, &cycle));
    Show(loop == Tween::Loop::Yoyo && std::fmod(cycle, 2) == 1 ? 1 - progress : progress);
  }

  void Complete() {
    if (!IsActive()) return;
    // Set before anything is called, so that a callback that completes this tween again does
    // nothing.
    ended = true;
    for (const auto& part : parts) part->Complete();
    // An even number of yoyo rounds finishes at the start value, an odd number at the target.
    Show(loop == Tween::Loop::Yoyo && loops % 2 == 0 ? 0 : 1);
    if (completionOwner) Guarded(onComplete);
  }

  Owner owner;
  double duration = 0;
  std::function<void(float)> apply;
  double delay = 0;
  double elapsed = 0;
  Ease ease = Ease::Out;
  int loops = 1;
  Tween::Loop loop = Tween::Loop::Restart;
  bool unscaled = false;
  bool reversed = false;
  bool inSequence = false;
  bool ended = false;
  Owner completionOwner;
  std::function<void()> onComplete;
  std::vector<std::shared_ptr<TweenState>> parts;  ///< Of a sequence; their delays place them in it.
};

namespace {

class Player : public Tracked {
 public:
  Player() { Runtime::At(Phase::Tweens).Connect(this, &Player::Advance); }

  const std::shared_ptr<TweenState>& Add(Owner owner, float seconds, std::function<void(float)> apply) {
    // The braces fill the fields by position, so owner, duration and apply must stay the first
    // three of TweenState. The returned reference is good only until the next tween is added, so
    // callers take their own pointer at once.
    return tweens_.emplace_back(std::make_shared<TweenState>(TweenState{owner, seconds, std::move(apply)}));
  }

  /// `visit` may start tweens; those are not visited.
  template <class Visit>
  void ForEach(Visit visit) {
    // Adding a tween may move the vector's storage, hence the index, the fixed count and the
    // reference to the state itself rather than to the vector's element.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
      TweenState& tween = *tweens_[i];
      // A tween whose visit fails is ended, so it does not fail again in every step.
      if (tween.IsActive() && !tween.inSequence && !Guarded([&] { visit(tween); })) tween.ended = true;
    }
  }

 private:
  void Advance() {
    const float delta = Time::Delta();
    ForEach(
        [delta](TweenState& tween) { tween.Seek(tween.elapsed += tween.unscaled ? Time::kStep : delta); });
    // Tweens that joined a sequence leave the list too; the sequence's parts keep them alive.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive() || tween->inSequence; });
  }

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

/// Takes a value from whatever `get` answers at the first move to `target`.
template <class T, class Get, class Set>
Tween Change(Owner owner, T target, float seconds, Get get, Set set) {
  return Tweens::Run(owner, seconds, [=, start = std::optional<T>()](float share) mutable {
    // The start is kept inside the function, so a tween later in a sequence starts from wherever
    // the earlier ones left the value.
    if (!start) start = get();
    set(Mix(*start, target, share));
  });
}

/// Changes one coordinate of an object's position or scale, and leaves the others to other tweens.
template <class Vector>
Tween ChangeAxis(SceneObject& object, Vector (SceneObject::*get)() const, void (SceneObject::*set)(Vector),
                 int axis, float target, float seconds) {
  const auto setAxis = [&object, get, set, axis](float value) {
    // Reads the whole vector afresh on each call, so changes made to the other coordinates in the
    // meantime survive.
    Vector whole = (object.*get)();
    whole[axis] = value;
    (object.*set)(whole);
  };
  return Change(
      &object, target, seconds, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis);
}

Routine WaitFor(Tween tween) {
  // The tween is taken by value and so lives in the coroutine's frame, which keeps this reference
  // valid while waiting.
  const auto ended = [&tween] { return !tween.IsActive(); };
  co_await Until(ended);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (const auto state = state_.lock()) {
    state->loops = count;
    state->loop = loop;
  }
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (const auto state = state_.lock()) state->unscaled = true;
  return *this;
}

Tween Tween::From() const {
  if (const auto state = state_.lock(); state && state->IsActive()) {
    // Must be set before Show, which then takes the present value as the start and applies the
    // target. A move from 2 to 5 jumps to 5 and returns to 2.
    state->reversed = true;
    state->Show(0);
  }
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
  if (const auto state = state_.lock(); state && state->IsActive() && callback) {
    // There is room for one callback; a later call replaces it.
    state->completionOwner = owner;
    state->onComplete = std::move(callback);
  }
  return *this;
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  // Neither the end value nor the callback follows. The Player drops the state when it next
  // advances.
  if (const auto state = state_.lock()) state->ended = true;
}

void Tween::Complete() const {
  if (const auto state = state_.lock()) state->Complete();
}

Routine Tween::operator co_await() const { return WaitFor(*this); }

namespace Tweens {

Tween Run(Owner owner, float seconds, std::function<void(float)> apply) {
  return Tween(Runtime::Get<Player>().Add(owner, seconds, std::move(apply)));
}

Tween To(Owner owner, float& value, float target, float seconds) {
  return Change(
      owner, target, seconds, [&value] { return value; }, [&value](float now) { value = now; });
}

Tween MoveTo(SceneObject& object, Vec3 target, float seconds) {
  return Change(
      &object, target, seconds, [&object] { return object.Position(); },
      [&object](Vec3 now) { object.SetPosition(now); });
}

Tween MoveXTo(SceneObject& object, float x, float seconds) {
  return ChangeAxis<Vec3>(object, &SceneObject::Position, &SceneObject::SetPosition, 0, x, seconds);
}

Tween MoveYTo(SceneObject& object, float y, float seconds) {
  return ChangeAxis<Vec3>(object, &SceneObject::Position, &SceneObject::SetPosition, 1, y, seconds);
}

Tween MoveLocalTo(SceneObject& object, Vec2 target, float seconds) {
  return Change(
      &object, target, seconds, [&object] { return Vec2(object.LocalPosition()); },
      [&object](Vec2 now) { object.SetLocalPosition(now); });
}

Tween ScaleTo(SceneObject& object, Vec2 target, float seconds) {
  return Change(
      &object, target, seconds, [&object] { return object.Scale(); },
      [&object](Vec2 now) { object.SetScale(now); });
}

Tween ScaleXTo(SceneObject& object, float x, float seconds) {
  return ChangeAxis<Vec2>(object, &SceneObject::Scale, &SceneObject::SetScale, 0, x, seconds);
}

Tween ScaleYTo(SceneObject& object, float y, float seconds) {
  return ChangeAxis<Vec2>(object, &SceneObject::Scale, &SceneObject::SetScale, 1, y, seconds);
}

void KillAllOf(const Tracked& owner) {
  // Only active tweens are visited, so the assignment cannot revive an ended one. Parts are passed
  // over and stop with their sequence.
  Runtime::Get<Player>().ForEach([&](TweenState& tween) { tween.ended = tween.owner.Get() == &owner; });
}

}  // namespace Tweens

// Starts with no length and grows with each part. It must be filled before the Player next
// advances, or it would complete while still empty.
Sequence::Sequence(Owner owner) : state_(Runtime::Get<Player>().Add(owner, 0, nullptr)) {}

Sequence& Sequence::Append(const Tween& tween) {
  // After A of 0.3 seconds, appending B of 0.2 and joining C of 0.5 starts both at 0.3 and makes
  // the length 0.8, where the next one appended begins.
  lastStart_ = state_->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  if (const auto part = tween.state_.lock()) {
    part->inSequence = true;
    part->delay += lastStart_;
    state_->duration = std::max(state_->duration, part->Length());
    state_->parts.push_back(part);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // The last start stays as it was, so a tween joined after an interval still plays beside the
  // last one appended.
  state_->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A part of no length that completes, and so calls back, as soon as the sequence reaches it.
  return Append(Tweens::Run(state_->owner, 0, nullptr).OnComplete(state_->owner, std::move(callback)));
}

}  // namespace mergehold
