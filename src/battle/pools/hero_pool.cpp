/*
 * Hands out fighters by id, reusing a free one before building another. `GetCharacterPool` adds
 * the loading of data to `GetEnemyPool`, which searches the list of that id and falls back on
 * `CreateInstance`. A fighter counts as free once it is inactive and back under the pool, so a
 * reset has to bring about both.
 */
#include "battle/pools/hero_pool.h"

#include "battle/characters/character.h"
#include "engine/assets/template.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {

Character* HeroPool::GetCharacterPool(int id, SceneObject* parent, Vec3 position) {
  Character* fighter = GetEnemyPool(id, parent, position);
  if (fighter) fighter->LoadData();
  return fighter;
}

Character* HeroPool::GetEnemyPool(int id, SceneObject* parent, Vec3 position) {
  if (!parent) parent = &Object();
  std::vector<Handle<Character>>& kept = fighters_[id];
  for (const Handle<Character>& fighter : kept) {
    // A handle may have become empty because its fighter was destroyed; it stays in the list and
    // is skipped.
    if (!fighter || !IsFree(*fighter)) continue;
    // The position is local, so the parent is set first, and the fighter is switched on once it is
    // in place.
    fighter->Object().SetParent(parent);
    fighter->Object().SetLocalPosition(position);
    fighter->Object().SetActive(true);
    return fighter.Get();
  }
  // Built without data, so that `GetCharacterPool` loads new and reused fighters alike exactly
  // once.
  Character* created = CreateInstance(id, *parent, position, false);
  if (created) kept.emplace_back(created);
  return created;
}

Character* HeroPool::CreateInstance(int id, SceneObject& parent, Vec3 position, bool isLoadData) {
  const Template* source = LoadResourceController::GetEnemyWithId(id);
  // Enemies are looked up first, so an id known to both kinds gives the enemy.
  if (!source) source = LoadResourceController::GetAllyWithId(id);
  if (!source) return nullptr;
  auto& fighter = Instantiate<Character>(*source, &parent);
  fighter.Object().SetLocalPosition(position);
  if (isLoadData) fighter.LoadData();
  return &fighter;
}

bool HeroPool::IsFree(const Character& fighter) const {
  // A hero that a drag hides is inactive too, but still stands on its slot.
  return !fighter.Object().IsActiveSelf() && fighter.Object().Parent() == &Object();
}

void HeroPoolExtension::ReturnPool(Character* character, bool needTime) {
  if (!character) return;
  if (needTime) {
    // The wait belongs to the fighter's present use and ends with it, which is why a raw pointer
    // can be captured.
    StartRoutine(character->Use(), DoAction([character] { character->OnResetData(); }, kReturnSeconds));
  } else {
    character->OnResetData();
  }
}

Routine HeroPoolExtension::DoAction(std::function<void()> action, float time) {
  co_await Seconds(time);
  if (action) action();
}

}  // namespace mergehold
