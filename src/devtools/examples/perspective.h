// Just enough of a third dimension for the camera-projection example.
#pragma once

#include "engine/scene/component.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

/// Looks from its object's position along +z, through the same window as the scene's flat camera.
class PerspectiveCamera : public Component, public SingleInstance<PerspectiveCamera> {
 public:
  static constexpr float kMinDepth = 1;

  static void Describe(Fields<PerspectiveCamera>& fields);

  /// From (0, 0) at the window's bottom left to (1, 1). A point nearer than `kMinDepth`, or behind the
  /// camera, is taken to lie that far in front of it.
  Vec2 WorldToViewport(Vec3 point) const;
  /// How much of the world the window shows at the depth of `point`.
  Vec2 ViewSizeAt(Vec3 point) const;

 private:
  void OnEnable() override { TakeInstance(); }

  float fieldOfView = 60;  ///< Degrees from the bottom of the window to its top.
};

/// Draws its object in perspective, by moving and scaling a child that holds the picture.
class PerspectiveSprite : public Component {
 public:
  static void Describe(Fields<PerspectiveSprite>& fields);

 private:
  void OnLateUpdate() override;

  Handle<SceneObject> picture;
};

/// Spins and sways its object. The ranges are `[min, max]`, and the speeds radians of a sine per second.
class AutoMove : public Component {
 public:
  static void Describe(Fields<AutoMove>& fields);

 private:
  void OnUpdate() override;

  Vec2 minMaxPosition{0}, minMaxPositionY{0};
  float speed = 0, speedY = 0;
  float rotationSpeed = 0;  ///< Degrees per second, about the view axis.
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
