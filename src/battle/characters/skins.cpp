/*
 * Halves the star into a skin number and steps down until the rig has that skin.
 */
#include "battle/characters/skins.h"

#include <fmt/core.h>

#include "engine/animation/skeleton_data.h"

namespace mergehold {

std::string SkinForStar(const SkeletonData& rig, int star) {
  // Star 4 starts at rank 5 and tries skin_2, then skin_1 and at last skin_0.
  for (int rank = star + 1; rank >= 1; --rank) {
    std::string skin = fmt::format("skin_{}", rank / 2);
    if (rig.FindSkin(skin)) return skin;
  }
  return "skin_1";
}

}  // namespace mergehold
