// A window onto a larger child, which the pointer drags along one axis.
#pragma once

#include "engine/ui/arranger.h"
#include "engine/ui/pointer_events.h"

namespace mergehold {

enum class ScrollAxis { Horizontal, Vertical };

constexpr auto EnumNames(ScrollAxis) {
  using enum ScrollAxis;
  return std::to_array<EnumName>({{"Horizontal", Horizontal}, {"Vertical", Vertical}});
}

/// What happens at the content's ends.
enum class ScrollEdge {
  Elastic,
  Clamped,
  Free,  ///< Nothing: for content that other code brings back, such as a carousel.
};

constexpr auto EnumNames(ScrollEdge) {
  using enum ScrollEdge;
  return std::to_array<EnumName>({{"Elastic", Elastic}, {"Clamped", Clamped}, {"Free", Free}});
}

/// Clips to its object's rectangle. It keeps no position of its own, so other code may move the content too.
/// A drag across its axis, or with nothing to scroll, passes to the enclosing view.
class ScrollView : public Arranger, public DragHandler, public WheelHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  /// The child that moves. When the template names none, an empty one is made.
  SceneObject& Content() const;
  /// How far the content's start (its top or left) has moved out of view, in local units.
  float Offset() const;
  /// Stops any motion, and keeps within the content's ends.
  void SetOffset(float offset);
  /// From 0 at the start (top or left) to 1 at the end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position) { SetOffset(position * Range()); }
  bool IsDragging() const { return dragging_; }

  void Present(Presenter& presenter) override;

  Signal<> dragStarted, dragEnded;
  /// The player moved the content; carries the normalized position.
  Signal<float> scrolled;

  ScrollAxis axis = ScrollAxis::Vertical;
  ScrollEdge edge = ScrollEdge::Elastic;
  bool inertia = true;

 protected:
  void Arrange() override;
  /// The index of the axis in a vector.
  int Along() const { return static_cast<int>(axis); }
  /// The largest offset.
  float Range() const;
  /// The anchors of the top edge, or of the left one.
  Bounds StartEdge() const;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { EndDrag(); }
  bool OnWheel(float notches) override;

  bool CanScroll() const;
  /// Where a world point lies along the axis, rightward or downward.
  float PlaceOf(Vec2 world) const;
  float Bounded(float offset) const;
  void MoveTo(float offset);
  void Scroll(float offset);
  void Coast();
  void EndDrag();
  void PlaceIndicator();

  mutable Handle<SceneObject> content;
  Handle<SceneObject> indicator;
  bool dragging_ = false;
  float grip_ = 0;         ///< The offset plus the pointer's place, which a drag keeps constant.
  float lastOffset_ = 0;   ///< At the previous step of a drag.
  float velocity_ = 0;     ///< Local units a second.
  float wheelTravel_ = 0;  ///< What is left to go of the wheel's turns.
};

}  // namespace mergehold
