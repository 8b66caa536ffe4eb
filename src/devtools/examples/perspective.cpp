/*
 * Projects points of a 3D world onto the flat scene. The camera turns a point into a position
 * within the window and a visible size at that depth; each sprite uses both every late update to
 * place and scale its picture. AutoMove changes the object itself, and the sprite reads that
 * position afresh.
 */
#include "devtools/examples/perspective.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {
namespace {

// Shifts a sine from [-1, 1] to [0, 1] and blends the range with it: for a range of 2 to 6, a sine
// of 0 gives 4 and a sine of 1 gives 6.
float Sway(Vec2 range, float speed) {
  const double seconds = Time::ScaledSteps() * Time::kStep;
  return Mix(range.x, range.y, static_cast<float>(std::sin(seconds * speed) + 1) / 2);
}

}  // namespace

void PerspectiveCamera::Describe(Fields<PerspectiveCamera>& fields) {
  fields.Optional("fieldOfView", &PerspectiveCamera::fieldOfView);
}

Vec2 PerspectiveCamera::WorldToViewport(Vec3 point) const {
  return Vec2(point - Object().Position()) / ViewSizeAt(point) + 0.5f;
}

Vec2 PerspectiveCamera::ViewSizeAt(Vec3 point) const {
  // The lower limit keeps the size above zero, so WorldToViewport never divides by a zero or
  // negative depth.
  const float depth = std::max(point.z - Object().Position().z, kMinDepth);
  const float height = 2 * depth * std::tan(fieldOfView / 2 * kRadiansPerDegree);
  const Vec2 pixels = Camera::MainView().pixels;
  return {height * pixels.x / pixels.y, height};
}

void PerspectiveSprite::Describe(Fields<PerspectiveSprite>& fields) {
  fields.Required("picture", &PerspectiveSprite::picture);
}

void PerspectiveSprite::OnLateUpdate() {
  const PerspectiveCamera& camera = *PerspectiveCamera::instance();
  const Bounds flat = Camera::MainView().world;
  const Vec3 position = Object().Position();
  // Only the child moves, onto the flat plane at z 0. The object keeps its 3D position for the
  // next frame.
  picture->SetPosition(Vec3(flat.min + camera.WorldToViewport(position) * flat.Size(), 0));
  // If the flat view is 10 high and the camera sees 20 at this depth, the picture is drawn at half
  // size.
  picture->SetScale(flat.Size() / camera.ViewSizeAt(position));
}

void AutoMove::Describe(Fields<AutoMove>& fields) {
  fields.Optional("minMaxPosition", &AutoMove::minMaxPosition);
  fields.Optional("speed", &AutoMove::speed);
  fields.Optional("minMaxPositionY", &AutoMove::minMaxPositionY);
  fields.Optional("speedY", &AutoMove::speedY);
  fields.Optional("rotationSpeed", &AutoMove::rotationSpeed);
}

void AutoMove::OnUpdate() {
  Object().SetRotation(Object().Rotation() + rotationSpeed * Time::Delta());
  Object().SetLocalPosition(Vec2(Sway(minMaxPosition, speed), Sway(minMaxPositionY, speedY)));
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
