// A screen that slides in from a side, or out to one.
#pragma once

#include "engine/animation/ease.h"
#include "framework/ui/screen_properties.h"
#include "framework/ui/transition.h"

namespace mergehold::inline Talvor::inline UIFramework {

/// Runs on unscaled time. The screen is laid out at (0, 0), and slides by its own width or height.
class SlideScreenTransition : public ATransitionComponent {
 public:
  using Position = SlidePosition;

  static void Describe(Fields<SlideScreenTransition>& fields);

  /// Ends the target's tweens first, so a slide that is interrupted never calls back.
  void Animate(SceneObject& target, std::function<void()> callWhenFinished) override;
  void Stop(SceneObject& target) override;

  Position origin = Position::Left;

 private:
  Vec2 OffsetOf(const SceneObject& target) const;

  bool isOutAnimation = false;
  float duration = 0.5f;
  bool doFade = false;
  float fadeDurationPercent = 0.5f;  ///< A share of `duration`, from 0 to 1.
  Ease ease = Ease::Linear;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
