// How fighters choose their targets, and the searches that skills make among the battle's enemies.
#pragma once

#include "battle/characters/ally.h"

namespace mergehold::CharacterExtension {

/// A hero's refresh, by the distance from its body.
void UpdateManyEnemyTarget(Ally& ally, const EnemyList& characterList);
/// An enemy's refresh, by the horizontal distance alone.
void UpdateManyAllyTarget(Enemy& character, const std::vector<Handle<Ally>>& characterList);

/// For a search that wants everyone it finds.
inline constexpr int kEveryone = std::numeric_limits<int>::max();

/// Up to `targetCount` enemies strictly within `range`, nearest first; of equals, the earlier in the list.
/// Corpses that are still in the list count.
EnemyList GetTheClosestEnemies(const SceneObject& from, int targetCount, float range);
/// Up to `targetCount` living enemies, most hit points first; of equals, the earlier in the list.
EnemyList GetTheHighestHPEnemies(int targetCount);

/// Turns an object whose art faces right to face from `handPos` to `target`.
void SetRotation(SceneObject& object, Vec3 target, Vec3 handPos);

}  // namespace mergehold::CharacterExtension
