// The pools of effects, shots and skill objects.
#pragma once

#include "battle/pools/pooled.h"
#include "game/config/battle_object_types.h"

namespace mergehold {

class Template;

/// Keeps every object that it has built, and hands out the oldest free one of a kind.
class ObjectPool : public Component {
 public:
  /// Frees `object` after `seconds`, unless it has been freed by then. 0 frees it now.
  static void ReturnPool(SceneObject& object, float seconds) { Pooled::Of(object).Return(seconds); }

 protected:
  /// An active object, which the caller places. Null when there is no such template.
  SceneObject* Take(const Template* source);

 private:
  std::map<const Template*, std::vector<Handle<Pooled>>> shelves_;
};

class EffectPool : public ObjectPool, public SingleInstance<EffectPool> {
 public:
  SceneObject* GetObjectPooling(EffectType type, int id);
  /// Shows an effect at a point of the world for `seconds`, if there is such an effect.
  void Show(EffectType type, int id, Vec3 position, float seconds);

 private:
  void OnCreate() override { ClaimInstance(); }
};

class ProjectilePool : public ObjectPool, public SingleInstance<ProjectilePool> {
 public:
  SceneObject* GetObjectPooling(int id, ProjectileType type);
  /// Shows an object at a point of the world for `seconds`, if there is such an object.
  void Show(int id, ProjectileType type, Vec3 position, float seconds);

  /// The `T` of a hero's skill object. Null, with nothing taken, when there is none.
  template <class T>
  T* GetSkill(int heroId) {
    SceneObject* object = GetObjectPooling(heroId, ProjectileType::skill);
    T* skill = object ? object->Get<T>() : nullptr;
    if (object && !skill) ReturnPool(*object, 0);
    return skill;
  }

 private:
  void OnCreate() override { ClaimInstance(); }
};

/// Hangs `object` at the origin of `parent`.
void AttachAtOrigin(SceneObject& object, SceneObject& parent);

}  // namespace mergehold
