/*
 * Turns an authored rectangle into the anchors, pivot, size offset and position of a scene object.
 * The codec accepts an anchor as a name or as numbers and stores both forms as one area, so
 * ApplyTo has a single case to handle.
 */
#include "engine/assets/rect_data.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"

namespace mergehold {

void Codec<AnchorData>::Read(AnchorData& anchor, const DataNode& node) {
  static const std::map<std::string, std::vector<float>, std::less<>> kNamed = {
      {"centre", {0.5, 0.5}},       {"left", {0, 0.5}},
      {"right", {1, 0.5}},          {"top", {0.5, 1}},
      {"bottom", {0.5, 0}},         {"top_left", {0, 1}},
      {"top_right", {1, 1}},        {"bottom_left", {0, 0}},
      {"bottom_right", {1, 0}},     {"fill", {0, 0, 1, 1}},
      {"fill_x", {0, 0.5, 1, 0.5}}, {"fill_y", {0.5, 0, 0.5, 1}},
      {"top_edge", {0, 1, 1, 1}},   {"bottom_edge", {0, 0, 1, 0}},
      {"left_edge", {0, 0, 0, 1}},  {"right_edge", {1, 0, 1, 1}}};
  if (node.IsString() && !kNamed.contains(node.String())) {
    node.Fail(fmt::format("unknown anchor \"{}\"", node.String()));
  }
  const std::vector<float> n = node.IsString() ? kNamed.at(node.String()) : ReadAs<std::vector<float>>(node);
  if (n.size() != 2 && n.size() != 4) node.Fail("expected a name, [x, y] or [left, bottom, right, top]");
  // A point fills both corners: for [0.5, 1] the index n.size() - 2 is 0, so low and high are both
  // (0.5, 1). With four numbers the high corner is n[2], n[3].
  anchor.area = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

void RectData::Describe(Fields<RectData>& fields) {
  fields.Optional("anchor", &RectData::anchor);
  fields.Optional("pivot", &RectData::pivot);
  fields.Optional("at", &RectData::at);
  fields.Optional("size", &RectData::size);
  fields.Optional("inset", &RectData::inset);
}

void RectData::ApplyTo(SceneObject& object) const {
  const Vec2 point = pivot.value_or(anchor.area.Centre());
  const Vec2 low(inset.left, inset.bottom), high(inset.right, inset.top);
  object.SetAnchors(anchor.area);
  object.SetPivot(point);
  object.SetSizeOffset(size - low - high);
  // Insets shrink the size, and the pivot decides how far that moves the object. With insets left
  // 10 and right 30 and a pivot of 0.5, the width changes by -40 and x by 10 * 0.5 - 30 * 0.5 =
  // -10.
  object.SetLocalPosition(at + low * (1.0f - point) - high * point);
}

}  // namespace mergehold
