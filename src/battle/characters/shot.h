// A projectile's flight from a fighter's hand to its mark.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/geometry.h"

namespace mergehold {

struct Shot {
  /// Calls `onHit` on arrival, unless `shooter` has ended by then. Completing the tween lands the shot now.
  Tween Fire(Owner shooter, std::function<void()> onHit) const;

  int projectileId;
  Vec3 from, to;
  float seconds = 0.25f;
  /// Whether the spent projectile dwindles where it hit, or is gone at once.
  bool shrinks = true;
};

}  // namespace mergehold
