// Turns the pointer's moves and presses into hovers, clicks, drags and drops.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace mergehold {

/// The enabled components of an object that are a `Handler`.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(const SceneObject& object) {
  std::vector<Handle<Component>> handlers;
  for (const auto& component : object.Components()) {
    if (component->IsEnabled() && dynamic_cast<Handler*>(component.get()))
      handlers.emplace_back(component.get());
  }
  return handlers;
}

/// The nearest of `object` and its ancestors that has an enabled `Handler`, or null.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
  return object;
}

/// Points are window pixels. One button acts at a time: the others are ignored while it is down.
class Gestures {
 public:
  /// Canvas units that a press travels before it becomes a drag.
  static constexpr float kDragThreshold = 14;

  void Move(Vec2 pixel);
  void Leave();
  void Press(PointerButton button);
  void Release(PointerButton button);
  void Wheel(float notches);
  /// Once a step: notices what has changed under a pointer that rests.
  void Update();

 private:
  using Handlers = std::vector<Handle<Component>>;

  struct Hold {
    PointerButton button;
    Vec2 start;
    Handle<SceneObject> hit;
    Handle<SceneObject> clickTarget;
    Handlers pressed, dragged;
    bool dragOffered = false;
  };

  PointerEvent Event() const;
  SceneObject* UnderPointer() const;
  void Hover();
  void OfferDrag();

  Vec2 pixel_{0};
  bool inWindow_ = false;
  Handlers hovered_;
  std::optional<Hold> hold_;
};

}  // namespace mergehold
