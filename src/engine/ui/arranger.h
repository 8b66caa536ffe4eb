// Components that place or size objects in the layout phase, after every update of the step.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Written like an anchor: "left",
/// "top_right" or `[x, y]`.
struct Alignment {
  Vec2 point{0.5f};
};

template <>
struct Codec<Alignment> {
  static void Read(Alignment& alignment, const DataNode& node);
};

class Arranger : public Component {
 public:
 protected:
  /// An override must call this one.
  void OnEnable() override;

  /// Where a child's top left corner is, rightward and downward from its parent's. Scale does not count.
  static Vec2 CornerOf(const SceneObject& child);
  /// Moves a child along one axis (0: x) until `CornerOf` answers `place` there.
  static void MoveCorner(SceneObject& child, int axis, float place);

 private:
  class Schedule;

  /// Sizes the own object from what it holds. Descendants are measured before their ancestors.
  virtual void Measure() {}
  /// Places what the object holds. Ancestors are arranged before their descendants.
  virtual void Arrange() {}

  bool scheduled_ = false;
};

}  // namespace mergehold
