/*
 * Pools effects and projectiles by the template that they are built from. Both pools turn their
 * ids into a template and leave the rest to `Take`, which switches a free object on or builds one;
 * `Show` also places it and books its return.
 */
#include "battle/pools/object_pools.h"

#include "engine/assets/template.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {
namespace {

void ShowFor(SceneObject* object, Vec3 position, float seconds) {
  if (!object) return;
  object->SetPosition(position);
  ObjectPool::ReturnPool(*object, seconds);
}

}  // namespace

SceneObject* ObjectPool::Take(const Template* source) {
  if (!source) return nullptr;
  // The template's address is the key, so ids that lead to the same template share one shelf.
  std::vector<Handle<Pooled>>& shelf = shelves_[source];
  for (const Handle<Pooled>& pooled : shelf) {
    if (!pooled || !pooled->IsFree()) continue;
    pooled->Take();
    return &pooled->Object();
  }
  SceneObject& object = Instantiate(*source, &Object());
  // `Pooled` is added before the caller can move the object, so it records the pool as home and
  // the template's own scale and rotation.
  shelf.emplace_back(&object.Add<Pooled>(object));
  return &object;
}

SceneObject* EffectPool::GetObjectPooling(EffectType type, int id) {
  return Take(LoadResourceController::GetEffect(type, id));
}

void EffectPool::Show(EffectType type, int id, Vec3 position, float seconds) {
  ShowFor(GetObjectPooling(type, id), position, seconds);
}

SceneObject* ProjectilePool::GetObjectPooling(int id, ProjectileType type) {
  return Take(LoadResourceController::GetProjectileWithId(id, type));
}

void ProjectilePool::Show(int id, ProjectileType type, Vec3 position, float seconds) {
  ShowFor(GetObjectPooling(id, type), position, seconds);
}

void AttachAtOrigin(SceneObject& object, SceneObject& parent) {
  // The parent comes first, because the local position is measured from it.
  object.SetParent(&parent);
  object.SetLocalPosition(Vec3(0));
}

}  // namespace mergehold
