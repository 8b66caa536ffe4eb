/*
 * Fades a screen by changing its `CanvasGroup` alpha on every update. `Animate` sets the starting
 * alpha, `OnUpdate` counts the time down, and `Finish` restores full alpha before calling back.
 */
#include "framework/ui/fade_transition.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace mergehold::inline Talvor::inline UIFramework {

void SimpleFadeTransition::Describe(Fields<SimpleFadeTransition>& fields) {
  fields.Optional("fadeDuration", &SimpleFadeTransition::fadeDuration);
  fields.Optional("fadeOut", &SimpleFadeTransition::fadeOut);
}

void SimpleFadeTransition::Animate(SceneObject& target, std::function<void()> callWhenFinished) {
  if (fading_) Finish();
  fading_ = &target.GetOrAdd<CanvasGroup>();
  secondsLeft_ = fadeDuration;
  whenFinished_ = std::move(callWhenFinished);
  ShowShareLeft(1);
}

void SimpleFadeTransition::Stop(SceneObject&) {
  whenFinished_ = nullptr;
  if (fading_) Finish();
}

void SimpleFadeTransition::OnUpdate() {
  if (!fading_) return;
  // Checked before the division, so a zero `fadeDuration` ends here. Otherwise the final alpha
  // stays until the next update.
  if (secondsLeft_ <= 0) return Finish();
  secondsLeft_ -= Time::Delta();
  ShowShareLeft(std::max(secondsLeft_ / fadeDuration, 0.0f));
}

void SimpleFadeTransition::ShowShareLeft(float share) { fading_->alpha = fadeOut ? share : 1 - share; }

void SimpleFadeTransition::Finish() {
  // Emptied before the callback, which may start a new fade.
  std::exchange(fading_, nullptr)->alpha = 1;
  if (const auto action = std::exchange(whenFinished_, nullptr)) action();
}

}  // namespace mergehold::inline Talvor::inline UIFramework
