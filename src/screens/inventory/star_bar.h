// A hero's stars, in up to two rows.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

/// Each row is a strip of five stars, of which its width lets the right number show.
class StarConfig : public Component {
 public:
  static constexpr float MAX_WIDTH = 270;
  static constexpr float STAR_DISTANCE = 47;
  static constexpr int STAR_RANGE = 6;

  static void Describe(Fields<StarConfig>& fields);

  /// -1 changes nothing.
  void SetStar(int star);

 private:
  Handle<SceneObject> firstRow, secondRow;
};

}  // namespace mergehold
