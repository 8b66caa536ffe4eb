/*
 * Slides a message into view when the player data changes, holds it there and slides it out again.
 * The listener starts one routine, which awaits each slide and the pause in turn.
 */
#include "devtools/examples/toast_panel.h"

#include "devtools/examples/player_data.h"
#include "engine/animation/tween.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

void ToastPanelController::Describe(Fields<ToastPanelController>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("toastRect", &ToastPanelController::toastRect);
  fields.Optional("toastDuration", &ToastPanelController::toastDuration);
  fields.Optional("toastPause", &ToastPanelController::toastPause);
  fields.Optional("toastEase", &ToastPanelController::toastEase);
}

void ToastPanelController::AddListeners() {
  APanelController::AddListeners();
  Signals::Get<PlayerDataUpdatedSignal>().AddListener(this, [this](const auto&) {
    // A signal that comes while the message is still out is dropped, not queued, so two routines
    // never move the same object at once.
    if (!toast_.IsRunning()) toast_ = StartRoutine(Toast());
  });
}

Routine ToastPanelController::Toast() {
  co_await NextFrame();
  co_await SlideTo(0);
  co_await Seconds(toastPause);
  // With a height of 80, the message comes to rest 80 above its shown position.
  co_await SlideTo(toastRect->Size().y);
}

Routine ToastPanelController::SlideTo(float y) {
  const Vec2 target(toastRect->LocalPosition().x, y);
  co_await Tweens::MoveLocalTo(*toastRect, target, toastDuration).SetEase(toastEase);
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
