// Which skin a hero wears at which star.
#pragma once

#include <string>

namespace mergehold {

struct SkeletonData;

/// "skin_1" for stars 1 and 2, "skin_2" for 3 and 4, and so on; the next plainer one when the rig lacks it.
std::string SkinForStar(const SkeletonData& rig, int star);

}  // namespace mergehold
