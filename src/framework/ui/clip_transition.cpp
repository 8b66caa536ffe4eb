/*
 * Moves and fades a screen by sampling a clip's curves over time. The transition starts
 * `LegacyAnimation` on the target and separately waits for the clip's length; that wait, not the
 * tween, ends the run. `Finish` is the shared way out, putting the screen back at rest before the
 * callback runs.
 */
#include "framework/ui/clip_transition.h"

#include "engine/assets/asset_store.h"
#include "engine/ui/canvas.h"

namespace mergehold::inline Talvor::inline UIFramework {

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
  fields.Inherit<PoseCurves>();
  fields.Required("length", &AnimationClip::length);
  fields.Optional("alpha", &AnimationClip::alpha);
}

void LegacyAnimation::Describe(Fields<LegacyAnimation>& fields) {
  fields.Optional("posed", &LegacyAnimation::posed);
}

// The rest pose is taken once, before any clip plays, and clip poses are applied relative to it.
void LegacyAnimation::AfterRead() {
  if (!posed) posed = &Object();
  rest_ = {posed->LocalPosition(), posed->Rotation(), posed->Scale()};
}

// `clip` is captured by reference, so it must outlive the tween. Backwards, a share of 0.25 in a 2
// second clip samples 1.5 seconds.
void LegacyAnimation::Play(const AnimationClip& clip, bool backwards) {
  const auto show = [this, &clip, backwards](float share) {
    const float time = clip.length * (backwards ? 1 - share : share);
    Show(clip.At(time), clip.alpha.At(time, 1));
  };
  playing_.Kill();
  // Applies the first pose at once, so the screen isn't left at rest until the tween's first step.
  show(0);
  playing_ = Tweens::Run(this, clip.length, show).SetEase(Ease::Linear);
}

void LegacyAnimation::Stop() {
  playing_.Kill();
  Show({}, 1);
}

void LegacyAnimation::Show(const Pose& pose, float alpha) {
  posed->SetLocalPosition(rest_.move + pose.move);
  posed->SetRotation(rest_.rotate + pose.rotate);
  posed->SetScale(rest_.scale * pose.scale);
  Object().GetOrAdd<CanvasGroup>().alpha = alpha;
}

void LegacyAnimationScreenTransition::Describe(Fields<LegacyAnimationScreenTransition>& fields) {
  fields.Required("clip", &LegacyAnimationScreenTransition::clip);
  fields.Optional("playReverse", &LegacyAnimationScreenTransition::playReverse);
}

void LegacyAnimationScreenTransition::Animate(SceneObject& target, std::function<void()> callWhenFinished) {
  Finish();
  previousCallbackWhenFinished_ = std::move(callWhenFinished);
  animation_ = target.Get<LegacyAnimation>();
  if (!animation_) {
    Log::Error("[LegacyAnimationScreenTransition] No Animation component in {}", target.Name());
    return Finish();
  }
  animation_->Play(*clip, playReverse);
  wait_ = CallAfter(clip->length, [this] { Finish(); });
}

void LegacyAnimationScreenTransition::Stop(SceneObject&) {
  // Cleared first, so that `Finish` resets the screen without calling back.
  previousCallbackWhenFinished_ = nullptr;
  Finish();
}

void LegacyAnimationScreenTransition::Finish() {
  wait_.Stop();
  if (const auto animation = std::exchange(animation_, nullptr)) animation->Stop();
  // The member is emptied before the call, so the action can start another run without its new
  // callback being wiped.
  if (const auto action = std::exchange(previousCallbackWhenFinished_, nullptr)) action();
}

}  // namespace mergehold::inline Talvor::inline UIFramework
