/*
 * Shows a label that follows an object of the world across the canvas. The window makes the label
 * from a template when its properties are set, moves it in each late update and destroys it while
 * hiding. The label's own signal keeps the window's list free of destroyed entries.
 */
#include "devtools/examples/camera_projection.h"

#include <glm/common.hpp>

#include "devtools/examples/row_copy.h"
#include "engine/ui/canvas.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {
namespace {

constexpr float kDegreesOfUp = 90;

}  // namespace

void UIFollowComponent::Describe(Fields<UIFollowComponent>& fields) {
  fields.Required("label", &UIFollowComponent::label);
  fields.Optional("clampAtBorders", &UIFollowComponent::clampAtBorders);
  fields.Optional("rotateWhenClamped", &UIFollowComponent::rotateWhenClamped);
  fields.Optional("rotatingElement", &UIFollowComponent::rotatingElement);
}

Vec2 UIFollowComponent::CanvasSize() const { return Object().GetInParents<Canvas>()->Object().Size(); }

void UIFollowComponent::UpdatePosition(const PerspectiveCamera& camera) {
  if (!currentFollow_) return;
  const Vec2 canvas = CanvasSize(), size = Object().Size();
  // The viewport position is scaled to the canvas, and half the label's size is taken off because
  // its corner is what gets placed. On an 800 by 600 canvas, a 100 by 40 label for a target at (1,
  // 0.5) wants (750, 280) and is clamped to (700, 280).
  const Vec2 wanted = camera.WorldToViewport(currentFollow_->Position()) * canvas - size / 2.0f;
  const Vec2 place = clampAtBorders ? glm::clamp(wanted, Vec2(0), canvas - size) : wanted;
  Object().SetLocalPosition(place);

  if (!rotateWhenClamped) return;
  const Vec2 pushed = place - wanted;
  SceneObject& turning = rotatingElement ? *rotatingElement : Object();
  // In that example the push is (-50, 0), an angle of 180 degrees; less 90 this gives a quarter
  // turn that points the underside right, at the target. The exact comparison works because
  // clamping returns a value within range unchanged.
  turning.SetRotation(place == wanted ? 0
                                      : std::atan2(pushed.y, pushed.x) / kRadiansPerDegree - kDegreesOfUp);
}

void UIFollowComponent::PositionAtOrigin() {
  // Centres the label across the canvas with its lower edge at half height: (350, 300) for a label
  // 100 wide on 800 by 600.
  Object().SetLocalPosition((CanvasSize() - Vec2(Object().Size().x, 0)) / 2.0f);
}

void CameraProjectionWindowController::Describe(Fields<CameraProjectionWindowController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("followTemplate", &CameraProjectionWindowController::followTemplate);
}

void CameraProjectionWindowController::OnPropertiesSet() {
  auto& label = ShowCopyOf<UIFollowComponent>(*followTemplate);
  // A label that is destroyed by other means leaves the list too, so `OnLateUpdate` does not
  // follow an empty handle.
  label.LabelDestroyed.Connect(
      this, [this](UIFollowComponent& gone) { std::erase(allElements_, Handle<UIFollowComponent>(&gone)); });
  label.SetFollow(Properties().TransformToFollow);
  label.SetText("Look at me!");
  allElements_.emplace_back(&label);
}

void CameraProjectionWindowController::OnLateUpdate() {
  for (const auto& label : allElements_) label->UpdatePosition(*Properties().WorldCamera);
}

void CameraProjectionWindowController::WhileHiding() {
  // The list is emptied before the loop, since destroying a label runs the handler that erases
  // from `allElements_`, which must not be the vector being walked.
  for (const auto& label : std::exchange(allElements_, {})) label->Object().Destroy();
  if (const auto followed = Properties().TransformToFollow) followed->Parent()->SetActive(false);
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
