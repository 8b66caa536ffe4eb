// The pool of fighters, heroes and enemies alike.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Character;

/// Positions are local to `parent`, which defaults to the pool. An id without a template gives null.
class HeroPool : public Component, public SingleInstance<HeroPool> {
 public:
  /// An active fighter with its data loaded.
  Character* GetCharacterPool(int id, SceneObject* parent = nullptr, Vec3 position = Vec3(0));
  /// An active fighter that the caller still has to load.
  Character* GetEnemyPool(int id, SceneObject* parent = nullptr, Vec3 position = Vec3(0));
  /// A new fighter that the pool does not keep.
  static Character* CreateInstance(int id, SceneObject& parent, Vec3 position, bool isLoadData);

 private:
  void OnCreate() override { ClaimInstance(); }
  bool IsFree(const Character& fighter) const;

  std::map<int, std::vector<Handle<Character>>> fighters_;
};

namespace HeroPoolExtension {

/// How long a fallen fighter stays in view.
inline constexpr float kReturnSeconds = 2;

/// Resets the fighter now, or with `needTime` after `kReturnSeconds`, unless it has been reset by then.
void ReturnPool(Character* character, bool needTime);
/// Waits `time` seconds, then runs `action` if there is one.
Routine DoAction(std::function<void()> action, float time);

}  // namespace HeroPoolExtension
}  // namespace mergehold
