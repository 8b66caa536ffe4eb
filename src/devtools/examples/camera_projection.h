// A window whose label follows an object of the world.
#pragma once

#include "devtools/examples/perspective.h"
#include "engine/ui/text.h"
#include "framework/ui/window_controller.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

struct CameraProjectionWindowProperties : WindowProperties {
  CameraProjectionWindowProperties(Handle<PerspectiveCamera> worldCamera, Handle<SceneObject> toFollow)
      : WorldCamera(worldCamera), TransformToFollow(toFollow) {}

  Handle<PerspectiveCamera> WorldCamera;
  Handle<SceneObject> TransformToFollow;
};

/// Its object is anchored by its bottom left corner to that of the canvas.
class UIFollowComponent : public Component {
 public:
  static void Describe(Fields<UIFollowComponent>& fields);

  void SetFollow(Handle<SceneObject> toFollow) { currentFollow_ = toFollow; }
  void SetText(std::string_view text) { label->SetText(text); }
  void UpdatePosition(const PerspectiveCamera& camera);
  void PositionAtOrigin();

  Signal<UIFollowComponent&> LabelDestroyed;

 private:
  void OnDestroy() override { LabelDestroyed.Emit(*this); }
  Vec2 CanvasSize() const;

  Handle<Text> label;
  bool clampAtBorders = true;
  bool rotateWhenClamped = true;
  /// Turned so that its underside faces a target that is out of view. By default the object itself.
  Handle<SceneObject> rotatingElement;

  Handle<SceneObject> currentFollow_;
};

class CameraProjectionWindowController : public AWindowController<CameraProjectionWindowProperties> {
 public:
  static void Describe(Fields<CameraProjectionWindowController>& fields);

 private:
  void OnPropertiesSet() override;
  void OnLateUpdate() override;
  void WhileHiding() override;

  Handle<SceneObject> followTemplate;

  std::vector<Handle<UIFollowComponent>> allElements_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
