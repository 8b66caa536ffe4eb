/*
 * Works out which box of the world fills the window, and maps it to pixels.
 */
#include "engine/render/camera.h"

namespace mergehold {

Affine View::ToPixels() const {
  const Vec2 scale = pixels / world.Size();
  return {{scale.x, 0}, {0, -scale.y}, {-world.min.x * scale.x, world.max.y * scale.y}};
}

View Camera::MainView() {
  const Handle<Camera> camera = instance();
  const Vec2 centre = camera ? Vec2(camera->Object().Position()) : Vec2(0);
  const Vec2 pixels = Runtime::Get<Display>().pixels;
  const float aspect = pixels.x / pixels.y;
  // A 4:3 window raises a half height of 5 to 6.67, which keeps the half width at 8.89.
  const float halfHeight = (camera ? camera->size : kDefaultSize) * std::max(1.0f, kAspect / aspect);
  const Vec2 half(halfHeight * aspect, halfHeight);
  return {{centre - half, centre + half}, pixels};
}

}  // namespace mergehold
