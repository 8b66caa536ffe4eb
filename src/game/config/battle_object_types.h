// The kinds of pooled battle objects. Their names are part of the templates' paths.
#pragma once

#include "engine/core/fields.h"

namespace mergehold {

enum class EffectType { Die, Visual_Hero, Merge, Level_Up, Coin_Drop, Explosion, Stun };

// The parameter only picks the overload by its type; its value is not read. A new enumerator needs
// its own pair here, spelled as the paths spell it, underscores included.
constexpr auto EnumNames(EffectType) {
  using enum EffectType;
  return std::to_array<EnumName>({{"Die", Die},
                                  {"Visual_Hero", Visual_Hero},
                                  {"Merge", Merge},
                                  {"Level_Up", Level_Up},
                                  {"Coin_Drop", Coin_Drop},
                                  {"Explosion", Explosion},
                                  {"Stun", Stun}});
}

enum class ProjectileType { projectile, skill, sub_skill };

// Follows the same pattern, with names in lower case; changing one changes the path it is part of.
constexpr auto EnumNames(ProjectileType) {
  using enum ProjectileType;
  return std::to_array<EnumName>({{"projectile", projectile}, {"skill", skill}, {"sub_skill", sub_skill}});
}

}  // namespace mergehold
