// A screen that fades in or out.
#pragma once

#include "framework/ui/transition.h"

namespace mergehold {
class CanvasGroup;
}

namespace mergehold::inline Talvor::inline UIFramework {

/// Leaves the screen opaque after either direction: one that has faded out is inactive by then.
class SimpleFadeTransition : public ATransitionComponent {
 public:
  static void Describe(Fields<SimpleFadeTransition>& fields);

  /// A fade that is still running is finished first.
  void Animate(SceneObject& target, std::function<void()> callWhenFinished) override;
  void Stop(SceneObject& target) override;

 private:
  void OnUpdate() override;
  void ShowShareLeft(float share);
  void Finish();

  float fadeDuration = 0.5f;
  bool fadeOut = false;

  Handle<CanvasGroup> fading_;  ///< Empty while no fade runs.
  float secondsLeft_ = 0;
  std::function<void()> whenFinished_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
