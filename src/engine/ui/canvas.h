// The screen's canvas, and the components that fade, block or clip a part of it.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/ui/arranger.h"

namespace mergehold {

/// Keeps its object's rectangle over the main camera's view. The rectangle is 1920x1080 in a 16:9 window, and
/// longer along one axis in any other.
class Canvas : public Arranger {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  static void Describe(Fields<Canvas>& fields);
  /// How many world units one canvas unit spans.
  static float UnitIn(const View& view);

  void Present(Presenter& presenter) override;

  SortingLayer layer = SortingLayer::Interface;
  int order = 0;
  /// While false, nothing on this canvas catches the pointer.
  bool takesPointer = true;

 private:
  void OnCreate() override { Arrange(); }
  void Arrange() override;
};

/// Fades its object and all below it.
class CanvasGroup : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& fields);
  void Present(Presenter& presenter) override;

  float alpha = 1;
  /// While false, the pointer passes through the whole group.
  bool takesPointer = true;
};

/// Hides whatever of its object and those below lies outside the object's rectangle, from the pointer too.
class Clip : public Component {
 public:
  void Present(Presenter& presenter) override;
};

/// Catches the pointer in its object's rectangle, and draws nothing.
class HitArea : public Graphic {
 public:
  HitArea() { raycastTarget = true; }
  /// Makes `object` catch the pointer: by its own graphic, or else by a new hit area.
  static void Ensure(SceneObject& object);

  void Draw(const Painter&) override {}
};

}  // namespace mergehold
