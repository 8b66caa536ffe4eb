/*
 * Takes a projectile from the pool, turns it towards its mark and flies it there at an even speed.
 * On landing it goes back to the pool, at once or after dwindling, and the hit is reported only if
 * the shooter is still about.
 */
#include "battle/characters/shot.h"

#include "battle/characters/targeting.h"
#include "battle/pools/object_pools.h"

namespace mergehold {
namespace {

constexpr float kShrinkSeconds = 0.25f;

}  // namespace

Tween Shot::Fire(Owner shooter, std::function<void()> onHit) const {
  SceneObject* projectile =
      ProjectilePool::instance()->GetObjectPooling(projectileId, ProjectileType::projectile);
  if (!projectile) throw DataError(fmt::format("there is no projectile {}", projectileId));
  projectile->SetPosition(from);
  CharacterExtension::SetRotation(*projectile, to, from);

  Pooled* pooled = &Pooled::Of(*projectile);
  const auto land = [pooled, shooter, shrinks = shrinks, onHit = std::move(onHit)] {
    if (shrinks) {
      Tweens::ScaleTo(pooled->Object(), Vec2(0), kShrinkSeconds).OnComplete(pooled->Use(), [pooled] {
        pooled->Return();
      });
    } else {
      pooled->Return();
    }
    // Does not wait for the dwindling: the hit counts on arrival.
    if (shooter) onHit();
  };
  return Tweens::MoveTo(*projectile, to, seconds).SetEase(Ease::Linear).OnComplete(pooled->Use(), land);
}

}  // namespace mergehold
