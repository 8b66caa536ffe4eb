// A fixture with a canvas and a pointer.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/presenter.h"
#include "engine/ui/input.h"
#include "support/engine_test.h"

namespace mergehold {

/// The window is 1920x1080, and points are canvas units from its middle, y upward.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    Runtime::Get<Display>().pixels = {1920, 1080};
    canvas = &Build(R"({"name": "canvas", "Canvas": {}})");
  }

  SceneObject& Show(std::string json) {
    SceneObject& object = Build(std::move(json), canvas);
    Step();
    return object;
  }

  static Vec2 Pixel(Vec2 point) { return {960 + point.x, 540 - point.y}; }
  /// An object's rectangle on the canvas, to the nearest unit: left, bottom, right, top.
  std::array<long, 4> Box(const SceneObject& object) const {
    const Bounds box = canvas->ToWorld().Inverse() * object.WorldBounds();
    return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.max.x), std::lround(box.max.y)};
  }

  void MoveTo(Vec2 point) const {
    Input::Current().MovePointer(Pixel(point));
    Step();
  }
  void PressAt(Vec2 point, PointerButton button = PointerButton::Left) const {
    Input::Current().MovePointer(Pixel(point));
    Input::Current().PressPointer(button);
    Step();
  }
  void Release(PointerButton button = PointerButton::Left) const {
    Input::Current().ReleasePointer(button);
    Step();
  }
  void Click(Vec2 point, PointerButton button = PointerButton::Left) const {
    PressAt(point, button);
    Release(button);
  }
  /// Holds still before letting go, so that nothing coasts.
  void Drag(Vec2 from, Vec2 to) const {
    PressAt(from);
    MoveTo(to);
    Wait(0.5f);
    Release();
  }

  const DrawList& Draw() {
    Presenter().Draw(drawn_);
    return drawn_;
  }

  SceneObject* canvas;

 private:
  DrawList drawn_;
};

}  // namespace mergehold
