// Rows, columns and grids. Each places its object's active children in order, by their rectangles. It leaves
// their scales alone, so that a child can pop or pulse without moving its neighbours.
#pragma once

#include "engine/ui/arranger.h"

namespace mergehold {

class LayoutGroup : public Arranger {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  /// Between columns and between rows.
  Vec2 spacing{0};
  Insets padding;
  /// Where the children stand when they leave room.
  Alignment align;
  /// Whether the object's rectangle takes the size of its children and the padding.
  bool fitWidth = false, fitHeight = false;
  /// Whether the object scales itself down when its children need more room than it has. A background
  /// therefore belongs on the parent.
  bool shrink = true;

 protected:
  struct Placement {
    SceneObject* child;
    Vec2 corner;  ///< The child's top left, rightward and downward from the top left of them all.
  };

  struct Plan {
    std::vector<Placement> placements;
    Vec2 size{0};
  };

  /// The size of the rectangle within the padding.
  Vec2 Room() const;
  /// The children side by side along one axis (0: x), aligned along the other.
  Plan Line(const std::vector<SceneObject*>& children, int axis) const;

 private:
  virtual Plan MakePlan(const std::vector<SceneObject*>& children) const = 0;
  Plan CurrentPlan() const;
  void Measure() override;
  void Arrange() override;

  float shrinkage_ = 1;  ///< The factor of the object's scale that is this layout's doing.
};

/// From left to right.
class RowLayout : public LayoutGroup {
  Plan MakePlan(const std::vector<SceneObject*>& children) const override { return Line(children, 0); }
};

/// From top to bottom.
class ColumnLayout : public LayoutGroup {
  Plan MakePlan(const std::vector<SceneObject*>& children) const override { return Line(children, 1); }
};

/// Row by row, each child in the middle of its cell.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Fields<GridLayout>& fields);

  /// Left at zero, the size of the largest child.
  Vec2 cellSize{0};
  /// Left at zero, as many as fit.
  int columns = 0;

 private:
  Plan MakePlan(const std::vector<SceneObject*>& children) const override;
};

/// Keeps its object out of the parent's layout: a background or a badge.
class IgnoreLayout : public Component {};

}  // namespace mergehold
