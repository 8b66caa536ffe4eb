/*
 * Moves a content object along one axis by drag, wheel and momentum, and fits an indicator to it.
 * The content's own corner is the position: Offset reads it and MoveTo writes it. OnDrag moves the
 * content at once, while OnWheel only books travel; OnLateUpdate then either measures the drag's
 * speed, plays out the booked travel or coasts. The player's movements go through Scroll, which
 * emits scrolled; SetOffset and Arrange use MoveTo and stay silent.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/presenter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace mergehold {
namespace {

// Lengths are local units; shares are per step.
constexpr float kWheelNotch = 150;
constexpr float kWheelShare = 0.3f;
constexpr float kVelocityShare = 0.35f;
constexpr float kCoastingKept = 0.955f, kOvershootKept = 0.55f;
constexpr float kSpringShare = 0.2f;
constexpr float kRestingSpeed = 12;
constexpr float kNegligible = 0.5f;
/// The farthest that a drag pulls the content past an end.
constexpr float kMaxStretch = 160;
constexpr float kIndicatorMargin = 10, kShortestIndicator = 48;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Optional("content", &ScrollView::content);
  fields.Optional("indicator", &ScrollView::indicator);
  fields.Optional("axis", &ScrollView::axis);
  fields.Optional("edge", &ScrollView::edge);
  fields.Optional("inertia", &ScrollView::inertia);
}

void ScrollView::OnCreate() {
  HitArea::Ensure(Object());
  // A press stops content that is still coasting or following the wheel.
  Input::Current().pressed.Connect(this, [this] { velocity_ = wheelTravel_ = 0; });
}

void ScrollView::OnDisable() {
  EndDrag();
  velocity_ = wheelTravel_ = 0;
}

void ScrollView::Present(Presenter& presenter) { presenter.ClipTo(Object().WorldBounds()); }

SceneObject& ScrollView::Content() const {
  if (!content) {
    content = &Object().AddChild("content");
    content->SetSiblingIndex(0);
    content->SetAnchors(StartEdge());
    content->SetPivot({0, 1});
  }
  return *content;
}

Bounds ScrollView::StartEdge() const {
  return axis == ScrollAxis::Vertical ? Bounds{{0, 1}, {1, 1}} : Bounds{{0, 0}, {0, 1}};
}

float ScrollView::Range() const { return std::max(0.0f, (Content().Size() - Object().Size())[Along()]); }

float ScrollView::Offset() const { return -CornerOf(Content())[Along()]; }

float ScrollView::NormalizedPosition() const {
  return Range() > 0 ? std::clamp(Offset() / Range(), 0.0f, 1.0f) : 0;
}

void ScrollView::SetOffset(float offset) {
  velocity_ = wheelTravel_ = 0;
  // Shifts the grip by the same jump, so that a drag in progress goes on from the new place. This
  // must precede MoveTo, which changes Offset().
  grip_ += Bounded(offset) - Offset();
  lastOffset_ = Bounded(offset);
  MoveTo(lastOffset_);
}

bool ScrollView::CanScroll() const { return edge == ScrollEdge::Free || Range() > kNegligible; }

float ScrollView::PlaceOf(Vec2 world) const {
  const Vec2 local = Object().ToWorld().Inverse() * world;
  return axis == ScrollAxis::Horizontal ? local.x : -local.y;
}

float ScrollView::Bounded(float offset) const {
  return edge == ScrollEdge::Free ? offset : std::clamp(offset, 0.0f, Range());
}

void ScrollView::MoveTo(float offset) { MoveCorner(Content(), Along(), -offset); }

void ScrollView::Scroll(float offset) {
  MoveTo(edge == ScrollEdge::Clamped ? Bounded(offset) : offset);
  scrolled.Emit(NormalizedPosition());
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 travel = Object().ToWorld().Inverse().Direction(event.position - event.pressPosition);
  if (!CanScroll()) return false;
  if (std::abs(travel[Along()]) >= std::abs(travel[1 - Along()])) return true;
  // A swipe that sets off crooked still scrolls, unless an enclosing view runs that way.
  const ScrollView* outer = Object().Parent()->GetInParents<ScrollView>();
  return !outer || !outer->CanScroll();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  lastOffset_ = Offset();
  // Counts from the press, so that the travel before the drag began is not lost.
  grip_ = lastOffset_ + PlaceOf(event.pressPosition);
  dragStarted.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float wanted = grip_ - PlaceOf(event.position), beyond = wanted - Bounded(wanted);
  // The pull past an end nears kMaxStretch but never reaches it: 320 units beyond show as 320 *
  // 160 / 640 = 80.
  Scroll(Bounded(wanted) + beyond * kMaxStretch / (std::abs(beyond) + 2 * kMaxStretch));
}

void ScrollView::EndDrag() {
  if (!std::exchange(dragging_, false)) return;
  if (!inertia) velocity_ = 0;
  dragEnded.Emit();
}

bool ScrollView::OnWheel(float notches) {
  if (!CanScroll()) return false;
  velocity_ = 0;
  // Adds to the travel still to go and keeps the target within the ends: at offset 100, one notch
  // aims at -50, is held to 0 and books -100.
  wheelTravel_ = Bounded(Offset() + wheelTravel_ - notches * kWheelNotch) - Offset();
  return true;
}

void ScrollView::OnLateUpdate() {
  if (dragging_) {
    const float speed = (Offset() - lastOffset_) / Time::kStep;
    lastOffset_ = Offset();
    // Smoothed, so that one jerky step does not set the speed, and holding still before the
    // release lets it die down.
    velocity_ = std::lerp(velocity_, speed, kVelocityShare);
  } else if (wheelTravel_ != 0) {
    // The last half unit is taken whole, so that the travel reaches exactly 0 and the next step
    // can coast.
    const float travel = std::abs(wheelTravel_) < kNegligible ? wheelTravel_ : wheelTravel_ * kWheelShare;
    wheelTravel_ -= travel;
    Scroll(Bounded(Offset() + travel));
  } else {
    Coast();
  }
}

// Runs at rest too, so content that other code left past an end comes back. With an elastic edge,
// 100 beyond becomes 80, then 64, until half a unit is left and it is set on the end.
void ScrollView::Coast() {
  const float offset = Offset();
  const float beyond = offset - Bounded(offset);
  const bool outside = std::abs(beyond) > kNegligible;
  velocity_ *= outside ? kOvershootKept : kCoastingKept;
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  if (velocity_ != 0 || outside) {
    Scroll(offset + velocity_ * Time::kStep - beyond * kSpringShare);
  } else {
    MoveTo(Bounded(offset));
  }
}

void ScrollView::Arrange() {
  if (!CanScroll() && !dragging_) MoveTo(0);
  if (indicator) PlaceIndicator();
}

void ScrollView::PlaceIndicator() {
  indicator->SetActive(Range() > kNegligible);
  if (!indicator->IsActiveSelf()) return;
  const float view = Object().Size()[Along()], track = view - 2 * kIndicatorMargin;
  Vec2 size = indicator->Size();
  // A view of 500 over content of 1000 has a track of 480 and an indicator of 480 * 500 / 1000 =
  // 240.
  size[Along()] = std::max(track * view / (view + Range()), kShortestIndicator);
  indicator->SetSize(size);
  MoveCorner(*indicator, Along(), kIndicatorMargin + (track - size[Along()]) * NormalizedPosition());
}

}  // namespace mergehold
