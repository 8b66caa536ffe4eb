// Asks a rig what it has, before it is told to show it.
#pragma once

#include "engine/animation/skeleton.h"

namespace mergehold::SkeletonExtension {

/// Both answer false when there is no skeleton, or it has no rig.
inline bool CheckIfSkinExists(const SkeletonAnimation* skeleton, std::string_view skinName) {
  return skeleton && skeleton->Data() && skeleton->Data()->FindSkin(skinName);
}

inline bool CheckIfAnimationExists(const SkeletonAnimation* skeleton, std::string_view animationName) {
  return skeleton && skeleton->Data() && skeleton->Data()->FindAnimation(animationName);
}

/// By name, so `animation` may come from another rig.
inline bool CheckIfAnimationExists(const SkeletonAnimation* skeleton,
                                   const SkeletonData::Animation& animation) {
  return CheckIfAnimationExists(skeleton, animation.name);
}

}  // namespace mergehold::SkeletonExtension
