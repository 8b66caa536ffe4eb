// What moves the battle's view, and what lies behind it.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mergehold {

/// Sits on a parent of the camera, so that shaking and scrolling do not disturb each other.
class CameraShake : public Component, public SingleInstance<CameraShake> {
 public:
  static constexpr float DURATION = 0.15f;
  static constexpr float MAGNITUDE = 0.3f;

  /// Does nothing during a shake.
  void Shake();

 private:
  void OnCreate() override { ClaimInstance(); }
  Routine Jolt();

  RunningRoutine shake_;
};

/// Scrolls the camera sideways while the player drags the scenery.
class GamePlayScrollController : public Component {
 public:
  static constexpr float LIMIT_LEFT = 0;
  static constexpr float LIMIT_RIGHT = 8;

  static void Describe(Fields<GamePlayScrollController>& fields);

 private:
  void OnUpdate() override;
  /// Moves the camera by `share` of the way that brings the grabbed point back under the pointer.
  void Follow(float share);

  Handle<SceneObject> cam;

  std::optional<float> grabbedX_;  ///< In the world, while the player drags.
  Tween move_;
};

/// Gives every image below it the backdrop of the stage's map.
class StageBackdrop : public Component {
  void OnCreate() override;
};

/// Moves the backdrop and the player's side to their places in the drawing order when the scene starts.
class UIBgSetup : public Component {
 public:
  static void Describe(Fields<UIBgSetup>& fields);

 private:
  void OnStart() override;

  Handle<SceneObject> gamePlayCanvas, uiBg, allyContainer, bg;
};

}  // namespace mergehold
