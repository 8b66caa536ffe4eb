// A screen that unfolds from a line, or shrinks away.
#pragma once

#include "engine/animation/tween.h"
#include "framework/ui/transition.h"

namespace mergehold::inline Talvor::inline UIFramework {

/// Runs on unscaled time, and leaves the screen at full size and opaque after either direction.
class ScaleScreenTransition : public ATransitionComponent {
 public:
  static void Describe(Fields<ScaleScreenTransition>& fields);

  /// Ends the target's tweens first, so a run that is interrupted never calls back.
  void Animate(SceneObject& target, std::function<void()> callWhenFinished) override;
  void Stop(SceneObject& target) override;

 private:
  Tween Unfold(SceneObject& target) const;

  bool isOutAnimation = false;
  float duration = 0.5f;
  bool doFade = false;
  float fadeDurationPercent = 0.5f;  ///< A share of `duration`, from 0 to 1.
  Ease ease = Ease::Linear;
  /// Coming in, the width grows for this share of `duration`; then the height, for `duration` less this many
  /// seconds.
  float xYSplit = 0.25f;

  Tween scale_, fade_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
