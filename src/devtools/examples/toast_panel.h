// A panel that stays open, and slides a message in whenever a signal is dispatched.
#pragma once

#include "engine/animation/ease.h"
#include "framework/ui/panel_controller.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

class ToastPanelController : public APanelController<> {
 public:
  static void Describe(Fields<ToastPanelController>& fields);

 private:
  void AddListeners() override;
  Routine Toast();
  Routine SlideTo(float y);

  /// Hangs from the top edge, so it is out of sight when raised by its own height.
  Handle<SceneObject> toastRect;
  float toastDuration = 0.5f;
  float toastPause = 2;
  Ease toastEase = Ease::Linear;

  RunningRoutine toast_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
