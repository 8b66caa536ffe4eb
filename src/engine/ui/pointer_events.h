// What a component implements to hear of the pointer.
//
// An event goes to the object of the frontmost graphic under the pointer, or else to its nearest ancestor
// with an enabled handler of that kind. A handler that is disabled in the middle of a gesture hears no more
// of it.
#pragma once

#include "engine/core/geometry.h"

namespace mergehold {

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// Points are in the world.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};  ///< Where the button went down.
  PointerButton button = PointerButton::Left;
};

/// Unlike the other events, these reach the object under the pointer and all of its ancestors.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// The button was released, anywhere, or the press became a drag.
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  /// Any button went down and up over this object, with no drag in between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Only the left button drags.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// A drag that is declined is offered to the ancestors.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  /// A drag was released over this object. The dragged object's `OnEndDrag` follows.
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  /// `notches` is positive away from the player. Answering false offers the turn to the ancestors.
  virtual bool OnWheel(float notches) = 0;
};

}  // namespace mergehold
