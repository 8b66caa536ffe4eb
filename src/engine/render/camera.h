// What part of the world the window shows.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

/// The window, as far as the game knows it.
struct Display {
  Vec2 pixels{1280, 720};
};

/// A box of the world and the window that it fills. Window pixels count from the top left.
struct View {
  Bounds world;
  Vec2 pixels;

  Affine ToPixels() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToPixels() * point; }
  Vec2 ScreenToWorld(Vec2 pixel) const { return ToPixels().Inverse() * pixel; }
};

/// Always shows a 16:9 box that is twice `size` high; a window of another shape shows more around it.
class Camera : public Component, public SingleInstance<Camera> {
 public:
  static constexpr float kAspect = 16.0f / 9;

  static void Describe(Fields<Camera>& fields) { fields.Optional("size", &Camera::size); }

  /// The view of the camera enabled last; without one, that of a default camera at the origin.
  static View MainView();

  float size = kDefaultSize;

 private:
  static constexpr float kDefaultSize = 5;

  void OnEnable() override { TakeInstance(); }
};

}  // namespace mergehold
