/*
 * Places an object's children in rows, columns or grids, and fits the object and its content to
 * each other. `Measure` and `Arrange` each build a fresh plan through the subclass's `MakePlan`: a
 * total size, and a corner for each child counted downward from the top left. `Measure` turns the
 * plan into the object's size, `Arrange` into a scale and positions. Only the scale factor applied
 * last is kept between calls.
 */
#include "engine/ui/layout.h"

namespace mergehold {
namespace {

bool Stretches(const SceneObject& child, int axis) { return child.Anchors().Size()[axis] != 0; }

/// A child that stretches with the group asks for no room that way, or the two would size each other.
Vec2 RoomWanted(const SceneObject& child) {
  return {Stretches(child, 0) ? 0 : child.Size().x, Stretches(child, 1) ? 0 : child.Size().y};
}

// Each axis is taken by itself: children of 100 by 20 and 40 by 60 give 100 by 60.
Vec2 Largest(const std::vector<SceneObject*>& children) {
  Vec2 largest(0);
  for (const SceneObject* child : children) {
    const Vec2 size = RoomWanted(*child);
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
  }
  return largest;
}

/// Turns a fraction measured from the bottom into one measured from the top.
Vec2 Downward(Vec2 fraction) { return {fraction.x, 1 - fraction.y}; }

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Optional("spacing", &LayoutGroup::spacing);
  fields.Optional("padding", &LayoutGroup::padding);
  fields.Optional("align", &LayoutGroup::align);
  fields.Optional("fitWidth", &LayoutGroup::fitWidth);
  fields.Optional("fitHeight", &LayoutGroup::fitHeight);
  fields.Optional("shrink", &LayoutGroup::shrink);
}

Vec2 LayoutGroup::Room() const {
  return Object().Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

LayoutGroup::Plan LayoutGroup::CurrentPlan() const {
  std::vector<SceneObject*> children;
  for (const auto& child : Object().Children()) {
    if (child->IsActiveSelf() && !child->Get<IgnoreLayout>()) children.push_back(child.get());
  }
  // `MakePlan` counts on at least one child: a line takes back one spacing, and a grid clamps its
  // columns between 1 and the number of children.
  return children.empty() ? Plan() : MakePlan(children);
}

LayoutGroup::Plan LayoutGroup::Line(const std::vector<SceneObject*>& children, int axis) const {
  Plan plan{.size = Largest(children)};
  float next = 0;
  for (SceneObject* child : children) {
    Vec2 corner = (plan.size - child->Size()) * Downward(align.point);
    corner[axis] = next;
    plan.placements.push_back({child, corner});
    next += RoomWanted(*child)[axis] + spacing[axis];
  }
  // Takes back the spacing after the last child. Widths 30 and 50 with spacing 10 bring `next` to
  // 100, and the size is 90.
  plan.size[axis] = next - spacing[axis];
  return plan;
}

void LayoutGroup::Measure() {
  if (!fitWidth && !fitHeight) return;
  // `size - Room()` is just the padding, so `needed` is the content plus its padding.
  const Vec2 size = Object().Size(), needed = CurrentPlan().size + size - Room();
  Object().SetSize({fitWidth ? needed.x : size.x, fitHeight ? needed.y : size.y});
}

void LayoutGroup::Arrange() {
  const Plan plan = CurrentPlan();
  const Vec2 room = Room();
  float scale = 1;
  for (int axis : {0, 1}) {
    constexpr float kSlack = 0.5f;
    // The slack keeps rounding errors from setting off a shrink, and the test for room keeps the
    // scale above zero, as it is divided by later.
    if (shrink && room[axis] > 0 && plan.size[axis] > room[axis] + kSlack) {
      scale = std::min(scale, room[axis] / plan.size[axis]);
    }
  }
  // Divides the previous factor out before applying the new one, so repeated calls do not add up
  // and a scale set by others survives. An object at 2 that was shrunk by 0.5 stands at 1; a new
  // factor of 0.8 makes it 1.6.
  if (scale != shrinkage_) Object().SetScale(Object().Scale() * scale / std::exchange(shrinkage_, scale));

  // The object shrinks about its pivot; the children must end up where the unshrunk rectangle has them.
  const Vec2 pivot = Object().Size() * Downward(Object().Pivot());
  const Vec2 wanted = Vec2(padding.left, padding.top) + (room - plan.size * scale) * Downward(align.point);
  // Undoes in advance what scaling about the pivot will do. With a width of 300, the pivot at 150
  // and a scale of 0.75, a wanted 0 becomes -50, which the scale brings back to 0.
  const Vec2 start = pivot + (wanted - pivot) / scale;
  for (const auto& [child, corner] : plan.placements) {
    for (int axis : {0, 1}) {
      if (!Stretches(*child, axis)) MoveCorner(*child, axis, start[axis] + corner[axis]);
    }
  }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
  fields.Inherit<LayoutGroup>();
  fields.Optional("cellSize", &GridLayout::cellSize);
  fields.Optional("columns", &GridLayout::columns);
}

LayoutGroup::Plan GridLayout::MakePlan(const std::vector<SceneObject*>& children) const {
  const Vec2 cell = cellSize == Vec2(0) ? Largest(children) : cellSize, pitch = cell + spacing;
  const int count = static_cast<int>(children.size());
  // One spacing is added because the last column needs none after it. Room for 320 with cells of
  // 100 and spacing 10 gives 330.5 / 110, so three columns; the half unit absorbs rounding.
  const float fitting = (Room().x + spacing.x + 0.5f) / std::max(pitch.x, 1.0f);
  const int across = std::clamp(columns > 0 ? columns : static_cast<int>(fitting), 1, count);

  Plan plan{.size = Vec2(across, (count + across - 1) / across) * pitch - spacing};
  for (int i = 0; i < count; ++i) {
    // Only an unfilled last row has vacant cells. Seven children, three across, leave two in row
    // 2, and an alignment of 0.5 moves its single child one cell along.
    const int row = i / across, vacant = std::max(0, (row + 1) * across - count);
    const Vec2 place(i % across + vacant * align.point.x, row);
    plan.placements.push_back({children[i], place * pitch + (cell - children[i]->Size()) / 2.0f});
  }
  return plan;
}

}  // namespace mergehold
