/*
 * Keeps the fighters' target lists up to date and ranks enemies for the skills. A refresh first
 * drops held targets that no longer qualify and then fills the free places in the order of the
 * candidates, so a fighter stays with a target rather than switching to a nearer one. The searches
 * score the enemies on the battle's list and take the lowest scores.
 */
#include "battle/characters/targeting.h"

#include <algorithm>

#include "battle/characters/enemy.h"
#include "battle/flow/game_play_controller.h"

namespace mergehold::CharacterExtension {
namespace {

template <class List>
bool Holds(const List& list, const Character* fighter) {
  return std::ranges::any_of(list, [fighter](const auto& entry) { return entry.Get() == fighter; });
}

/// A fighter exactly at the range is neither dropped nor taken.
template <class List, class Distance>
void Refresh(Character& fighter, const List& candidates, Distance distanceTo) {
  std::vector<Handle<Character>>& targets = fighter.targets;
  for (auto held = targets.end(); held != targets.begin();) {
    const Character* target = (--held)->Get();
    const bool gone = !Holds(candidates, target);
    // The test for `gone` comes first, so a target that is no longer a candidate is not
    // dereferenced.
    if (gone || target->IsDie() || distanceTo(*target) > fighter.rangeAttack) held = targets.erase(held);
    // The walk runs from the newest target to the oldest and stops here, so the older ones wait
    // for the next refresh.
    if (gone) break;
  }
  for (const auto& entry : candidates) {
    if (std::ssize(targets) >= fighter.targetCount) break;
    const Character& candidate = *entry;
    if (!candidate.IsDie() && distanceTo(candidate) < fighter.rangeAttack && !Holds(targets, &candidate)) {
      targets.push_back(entry);
    }
  }
}

/// The `count` enemies with the lowest scores below `limit`, in that order and else in the list's.
template <class Score>
EnemyList Best(int count, float limit, Score scoreOf) {
  const EnemyList& enemies = GamePlayController::instance()->enemyList;
  std::vector<std::pair<float, size_t>> ranked;
  for (size_t i = 0; i < enemies.size(); ++i) {
    if (const float score = scoreOf(*enemies[i]); score < limit) ranked.emplace_back(score, i);
  }
  // The count may exceed what was found, as kEveryone does, or be negative; the clamp keeps `last`
  // inside the vector.
  const auto last = ranked.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(ranked));
  // Pairs compare by score and then by index, which is what settles ties in the list's order.
  std::ranges::partial_sort(ranked, last);
  EnemyList best;
  for (auto place = ranked.begin(); place != last; ++place) best.push_back(enemies[place->second]);
  return best;
}

}  // namespace

void UpdateManyEnemyTarget(Ally& ally, const EnemyList& characterList) {
  const Vec3 from = ally.body->Position();
  Refresh(ally, characterList, [from](const Character& enemy) { return Length(enemy.Position() - from); });
}

void UpdateManyAllyTarget(Enemy& character, const std::vector<Handle<Ally>>& characterList) {
  const float x = character.Position().x;
  Refresh(character, characterList,
          [x](const Character& ally) { return std::abs(ally.body->Position().x - x); });
}

EnemyList GetTheClosestEnemies(const SceneObject& from, int targetCount, float range) {
  const Vec3 point = from.Position();
  return Best(targetCount, range, [point](const Enemy& enemy) { return Length(enemy.Position() - point); });
}

EnemyList GetTheHighestHPEnemies(int targetCount) {
  // Negated so that the most hit points score lowest: 120 gives -120 and comes before 80. An enemy
  // at zero scores 0, which is not below the limit.
  return Best(targetCount, 0, [](const Enemy& enemy) { return -enemy.GetHp(); });
}

void SetRotation(SceneObject& object, Vec3 target, Vec3 handPos) {
  const Vec3 way = target - handPos;
  // The angle is in degrees; a target straight above the hand gives 90.
  object.SetRotation(std::atan2(way.y, way.x) / kRadiansPerDegree);
}

}  // namespace mergehold::CharacterExtension
