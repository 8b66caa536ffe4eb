/*
 * Fits the canvas to the main camera's view, and passes layer, fading, clipping and pointer
 * settings to the presenter. Canvas arranges itself on creation and again in the layout passes, so
 * it follows the window and camera.
 */
#include "engine/ui/canvas.h"

#include "engine/render/presenter.h"

namespace mergehold {

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Optional("layer", &Canvas::layer);
  fields.Optional("order", &Canvas::order);
  fields.Optional("takesPointer", &Canvas::takesPointer);
}

float Canvas::UnitIn(const View& view) {
  const Vec2 unit = view.world.Size() / kReferenceSize;
  // The smaller ratio is taken so that the whole reference rectangle fits in the view.
  return std::min(unit.x, unit.y);
}

void Canvas::Present(Presenter& presenter) {
  presenter.appearance.layer = layer;
  presenter.appearance.order = order;
  // With `&=`, a false that is already set stays false, whatever this canvas says.
  presenter.appearance.takesPointer &= takesPointer;
}

void Canvas::Arrange() {
  const View view = Camera::MainView();
  // From the window's shape alone, so that the size does not waver as the camera moves.
  const Vec2 pixelsPerUnit = view.pixels / kReferenceSize;
  SceneObject& object = Object();
  object.SetPivot(Vec2(0.5f));
  // A 2560x1080 window has ratios 1.33 and 1, so the size becomes 2560x1080; a 960x1080 one has
  // 0.5 and 1, giving 1920x2160.
  object.SetSize(view.pixels / std::min(pixelsPerUnit.x, pixelsPerUnit.y));
  // Dividing by the parent's world scale cancels it out.
  object.SetScale(UnitIn(view) / object.Parent()->WorldScale());
  object.SetPosition(Vec3(view.world.Centre(), object.Position().z));
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Optional("alpha", &CanvasGroup::alpha);
  fields.Optional("takesPointer", &CanvasGroup::takesPointer);
}

void CanvasGroup::Present(Presenter& presenter) {
  presenter.appearance.alpha *= alpha;
  presenter.appearance.takesPointer &= takesPointer;
}

void Clip::Present(Presenter& presenter) { presenter.ClipTo(Object().WorldBounds()); }

void HitArea::Ensure(SceneObject& object) {
  if (Graphic* graphic = object.Get<Graphic>()) {
    graphic->raycastTarget = true;
  } else {
    object.Add<HitArea>();
  }
}

}  // namespace mergehold
