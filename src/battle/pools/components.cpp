/*
 * Registers the three pool components, for fighters, effects and projectiles, in one call.
 */
#include "battle/pools/components.h"

#include "battle/pools/hero_pool.h"
#include "battle/pools/object_pools.h"
#include "engine/assets/template.h"

namespace mergehold {

void AddPoolComponents(ComponentTypes& types) { types.Add<HeroPool, EffectPool, ProjectilePool>(); }

}  // namespace mergehold
