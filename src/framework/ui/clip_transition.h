// A screen that comes or goes by a keyframed clip.
#pragma once

#include "engine/animation/keyframes.h"
#include "engine/animation/tween.h"
#include "framework/ui/transition.h"

namespace mergehold::inline Talvor::inline UIFramework {

/// An asset with the keys of an `Animator` track, tied to no object.
struct AnimationClip : PoseCurves {
  static void Describe(Fields<AnimationClip>& fields);

  float length = 1;  ///< Seconds.
  Curve<float> alpha;
};

/// Plays clips on a screen. It fades the whole screen and poses `posed`, so that a backdrop can stay in
/// place.
class LegacyAnimation : public Component {
 public:
  static void Describe(Fields<LegacyAnimation>& fields);
  void AfterRead();

  void Play(const AnimationClip& clip, bool backwards);
  /// Puts the screen back at rest.
  void Stop();

 private:
  void Show(const Pose& pose, float alpha);

  Handle<SceneObject> posed;  ///< By default the screen itself.

  Pose rest_;
  Tween playing_;
};

/// For a screen that has a `LegacyAnimation`. On any other it logs an error and finishes at once.
class LegacyAnimationScreenTransition : public ATransitionComponent {
 public:
  static void Describe(Fields<LegacyAnimationScreenTransition>& fields);

  /// A run that is still pending is finished first.
  void Animate(SceneObject& target, std::function<void()> callWhenFinished) override;
  void Stop(SceneObject& target) override;

 private:
  void Finish();

  const AnimationClip* clip = nullptr;
  bool playReverse = false;

  Handle<LegacyAnimation> animation_;  ///< Empty while no run is pending.
  RunningRoutine wait_;
  std::function<void()> previousCallbackWhenFinished_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
