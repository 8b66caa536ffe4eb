// An object's rectangle as a template writes it.
#pragma once

#include "engine/core/fields.h"

namespace mergehold {

class SceneObject;

/// A part of the parent's rectangle, from (0, 0) at the bottom left to (1, 1). Written as a name such as
/// "top_left" or "fill", as a point `[x, y]`, or as `[left, bottom, right, top]`.
struct AnchorData {
  Bounds area{Vec2(0.5f), Vec2(0.5f)};
};

template <>
struct Codec<AnchorData> {
  static void Read(AnchorData& anchor, const DataNode& node);
};

struct RectData {
  static void Describe(Fields<RectData>& fields);
  void ApplyTo(SceneObject& object) const;

  AnchorData anchor;
  std::optional<Vec2> pivot;  ///< Defaults to the middle of the anchor.
  Vec2 at{0};
  Vec2 size{0};  ///< Along an axis that stretches, this is added to the anchored span.
  Insets inset;
};

}  // namespace mergehold
