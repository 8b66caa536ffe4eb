/*
 * Turns pointer input into hook calls on the components under the pointer. Press records a Hold,
 * Move may turn it into a drag, and Release ends it with a click, a drop or neither. The Hold and
 * hovered_ outlast a single call, so they keep handles, which may have gone null or disabled by
 * the next one.
 */
#include "engine/ui/gestures.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_query.h"

namespace mergehold {
namespace {

/// A hit test walks the whole tree, so a pointer that rests repeats it only this often.
constexpr int kStepsBetweenHovers = 6;

bool IsGone(const Handle<Component>& handler) { return !handler || !handler->IsEnabled(); }

// Each handler is checked just before its call, since an earlier hook may have disabled or
// destroyed it. The handlers must have been gathered for this same Handler type, or the cast
// throws.
template <class Handler>
void Send(const std::vector<Handle<Component>>& handlers, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  for (const Handle<Component>& handler : handlers) {
    if (!IsGone(handler)) Guarded([&] { (dynamic_cast<Handler&>(*handler).*hook)(event); });
  }
}

template <class Handler>
std::vector<Handle<Component>> NearestHandlers(SceneObject* hit) {
  const SceneObject* object = NearestWith<Handler>(hit);
  return object ? HandlersOn<Handler>(*object) : std::vector<Handle<Component>>();
}

std::vector<Handle<Component>> Without(std::vector<Handle<Component>> all,
                                       const std::vector<Handle<Component>>& some) {
  std::erase_if(all, [&](const Handle<Component>& one) { return std::ranges::count(some, one) > 0; });
  return all;
}

}  // namespace

// The press point is kept in pixels and converted with the current view, so camera movement alone
// does not lengthen a drag.
PointerEvent Gestures::Event() const {
  const View view = Camera::MainView();
  return {view.ScreenToWorld(pixel_), view.ScreenToWorld(hold_ ? hold_->start : pixel_),
          hold_ ? hold_->button : PointerButton::Left};
}

SceneObject* Gestures::UnderPointer() const { return inWindow_ ? HitTest(pixel_) : nullptr; }

void Gestures::Update() {
  // A handler dropped here gets a fresh enter call if it is enabled again under the pointer.
  std::erase_if(hovered_, IsGone);
  if (hold_) std::erase_if(hold_->dragged, IsGone);
  if (inWindow_ && Time::Frame() % kStepsBetweenHovers == 0) Hover();
}

// All ancestors of the hit object count as hovered, so moving from a parent onto its child sends
// the parent no exit. The new list is stored before any hook runs, and exits go out before enters.
void Gestures::Hover() {
  Handlers now;
  for (const SceneObject* object = UnderPointer(); object; object = object->Parent()) {
    for (const Handle<Component>& handler : HandlersOn<HoverHandler>(*object)) now.push_back(handler);
  }
  const Handlers before = std::exchange(hovered_, now);
  Send(Without(before, now), &HoverHandler::OnPointerExit, Event());
  Send(Without(now, before), &HoverHandler::OnPointerEnter, Event());
}

void Gestures::Move(Vec2 pixel) {
  pixel_ = pixel;
  inWindow_ = true;
  if (hold_ && hold_->button == PointerButton::Left && !hold_->dragOffered) OfferDrag();
  Hover();
  if (hold_) Send(hold_->dragged, &DragHandler::OnDrag, Event());
}

void Gestures::Leave() {
  inWindow_ = false;
  Hover();
}

void Gestures::OfferDrag() {
  const PointerEvent event = Event();
  // Both points are in world units, so the threshold is converted too: where a canvas unit spans
  // 0.01, a drag starts at 0.14.
  if (Length(event.position - event.pressPosition) < kDragThreshold * Canvas::UnitIn(Camera::MainView()))
    return;
  // Set before the search, so a press offers its drag once. If nobody wants it, the click stays
  // possible.
  hold_->dragOffered = true;
  if (!hold_->hit || !hold_->hit->IsActive()) return;

  Handlers& dragged = hold_->dragged;
  for (const SceneObject* object = hold_->hit.Get(); object && dragged.empty(); object = object->Parent()) {
    dragged = HandlersOn<DragHandler>(*object);
    // If all of an object's handlers decline, the walk goes on to its parent.
    std::erase_if(
        dragged, [&](const auto& handler) { return !dynamic_cast<DragHandler&>(*handler).WantsDrag(event); });
  }
  if (dragged.empty()) return;
  // A drag rules out the click. Emptying `pressed` keeps Release from sending a second pointer up.
  hold_->clickTarget = nullptr;
  Send(std::exchange(hold_->pressed, {}), &PressHandler::OnPointerUp, event);
  Send(dragged, &DragHandler::OnBeginDrag, event);
}

void Gestures::Press(PointerButton button) {
  // A second press of the same button means that its release was lost.
  if (hold_ && hold_->button == button) {
    // Without a click target, the late release cannot count as a click.
    hold_->clickTarget = nullptr;
    Release(button);
  }
  if (hold_) return;
  SceneObject* hit = UnderPointer();
  hold_ = Hold{button, pixel_, hit, NearestWith<ClickHandler>(hit), NearestHandlers<PressHandler>(hit)};
  Send(hold_->pressed, &PressHandler::OnPointerDown, Event());
}

void Gestures::Release(PointerButton button) {
  if (!hold_ || hold_->button != button) return;
  // Event reads hold_, so it is built before hold_ is emptied. Emptying comes before the hooks,
  // which thus find no button held.
  const PointerEvent event = Event();
  const Hold hold = *std::exchange(hold_, std::nullopt);
  SceneObject* hit = UnderPointer();

  Send(hold.pressed, &PressHandler::OnPointerUp, event);
  // A click needs the press and the release to find the same nearest click object.
  if (hold.clickTarget && hold.clickTarget.Get() == NearestWith<ClickHandler>(hit)) {
    Send(HandlersOn<ClickHandler>(*hold.clickTarget), &ClickHandler::OnPointerClick, event);
  }
  // This test is also true of an empty list, so a press that never became a drag drops nothing.
  // The drop comes before the end of the drag.
  if (!std::ranges::all_of(hold.dragged, IsGone)) {
    Send(NearestHandlers<DropHandler>(hit), &DropHandler::OnDrop, event);
    Send(hold.dragged, &DragHandler::OnEndDrag, event);
  }
}

void Gestures::Wheel(float notches) {
  for (const SceneObject* object = UnderPointer(); object; object = object->Parent()) {
    for (const Handle<Component>& handler : HandlersOn<WheelHandler>(*object)) {
      // The first handler to return true uses up the wheel turn; otherwise it passes on to the
      // ancestors.
      if (dynamic_cast<WheelHandler&>(*handler).OnWheel(notches)) return;
    }
  }
}

}  // namespace mergehold
