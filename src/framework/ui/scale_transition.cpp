/*
 * Scales a screen in from a thin line or out to nothing, with an optional fade alongside. The
 * scale tween alone decides when the run ends; its completion calls `Stop` to restore the screen
 * and then runs the action.
 */
#include "framework/ui/scale_transition.h"

#include "engine/ui/canvas.h"

namespace mergehold::inline Talvor::inline UIFramework {
namespace {

// No width and 2 % of the height: the line widens first, then opens vertically.
constexpr Vec2 kFoldedScale{0, 0.02f};

}  // namespace

void ScaleScreenTransition::Describe(Fields<ScaleScreenTransition>& fields) {
  fields.Optional("isOutAnimation", &ScaleScreenTransition::isOutAnimation);
  fields.Optional("duration", &ScaleScreenTransition::duration);
  fields.Optional("doFade", &ScaleScreenTransition::doFade);
  fields.Optional("fadeDurationPercent", &ScaleScreenTransition::fadeDurationPercent);
  fields.Optional("ease", &ScaleScreenTransition::ease);
  fields.Optional("xYSplit", &ScaleScreenTransition::xYSplit);
}

void ScaleScreenTransition::Animate(SceneObject& target, std::function<void()> callWhenFinished) {
  Tweens::KillAllOf(target);
  fade_.Kill();
  if (doFade) {
    CanvasGroup& group = target.GetOrAdd<CanvasGroup>();
    // Starts from the current alpha. With the defaults the fade lasts 0.5 * 0.5 = 0.25 seconds.
    fade_ =
        Tweens::To(&group, group.alpha, isOutAnimation ? 0 : 1, duration * fadeDurationPercent).SetUnscaled();
  }

  scale_ = isOutAnimation ? Tweens::ScaleTo(target, Vec2(0), duration).SetEase(ease) : Unfold(target);
  // At rest before the action runs, because the action may start the next transition.
  scale_.SetUnscaled().OnComplete(this, [this, &target, action = std::move(callWhenFinished)] {
    Stop(target);
    if (action) action();
  });
}

Tween ScaleScreenTransition::Unfold(SceneObject& target) const {
  // Set at once, so the screen doesn't appear at its old size before the first tween step.
  target.SetScale(kFoldedScale);
  return Sequence(&target)
      .Append(Tweens::ScaleXTo(target, 1, duration * xYSplit).SetEase(ease))
      .Append(Tweens::ScaleYTo(target, 1, std::max(duration - xYSplit, 0.0f)).SetEase(ease))
      .AsTween();
}

void ScaleScreenTransition::Stop(SceneObject& target) {
  scale_.Kill();
  fade_.Kill();
  target.SetScale(1);
  if (doFade) target.GetOrAdd<CanvasGroup>().alpha = 1;
}

}  // namespace mergehold::inline Talvor::inline UIFramework
