/*
 * Brings new fighters into the battle. An enemy is taken from the pool at a random point, sorted
 * by depth and loaded with its data before it joins the battle's list, where the target pass will
 * find it. A hero is rolled and summoned only when a field slot can take it; otherwise the call
 * does nothing.
 */
#include "battle/flow/generator.h"

#include "battle/board/roll_slot.h"
#include "battle/characters/enemy.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/random_point.h"
#include "battle/pools/hero_pool.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/battle_tables.h"

namespace mergehold {
namespace {

constexpr Bounds kSpawnArea{{25, -4.3f}, {30, 2}};

/// Near the top of the road several heights share one sorting order, and there the tree's order decides.
void FileByHeight(SceneObject& newcomer) {
  const float y = newcomer.LocalPosition().y;
  const auto& siblings = newcomer.Parent()->Children();
  // Siblings stand from highest to lowest, and the newcomer goes before the first that is lower.
  // Among heights 1, 0 and -3, one at -1 takes index 2. It is itself in the list, but is never
  // lower than itself, so the search passes over it.
  const auto lower =
      std::ranges::find_if(siblings, [y](const auto& sibling) { return sibling->LocalPosition().y < y; });
  newcomer.SetSiblingIndex(lower - siblings.begin());
}

}  // namespace

int Generator::DepthOrder(float y) {
  // The order grows without bound towards the pole, so it is capped there and goes on in even steps.
  constexpr double kPole = -2, kCap = 1'000'000, kStepsPerUnit = 1000;
  // Catching the pole here keeps the divisor below positive. The steps begin just above the cap:
  // -2 gives 1,000,001 and -3 gives 1,001,001.
  if (y <= kPole) return static_cast<int>(kCap + 1 + (kPole - y) * kStepsPerUnit);
  // The lower the point, the higher the order: 2 gives 1000 / 40 = 25, 0 gives 50 and -1 gives
  // 100.
  return static_cast<int>(std::min(1000 / (20 + 10 * double{y}), kCap));
}

Enemy& Generator::GenerateEnemyWithId(const EnemyData& data) {
  GamePlayController& battle = *GamePlayController::instance();
  const Vec2 point = RandomPointIn(kSpawnArea);
  auto* enemy = dynamic_cast<Enemy*>(HeroPool::instance()->GetEnemyPool(
      data.characterId, battle.enemyContainer.Get(), RoundToTenths(point)));
  // The cast also yields null for a fighter that is not an enemy, so an id of the wrong kind ends
  // here too.
  if (!enemy) throw DataError(fmt::format("there is no enemy {}", data.characterId));

  enemy->Object().SetName(std::to_string(++generated_));
  enemy->SetLayer(true, DepthOrder(point.y), 0);
  FileByHeight(enemy->Object());
  enemy->SetDataInGame(data.GetEnemyResource());
  enemy->SetStar(data.star);
  enemy->SetBoss(data.isBoss);
  enemy->LoadData();
  battle.enemyList.emplace_back(enemy);
  return *enemy;
}

void Generator::GenerateEnemy() { GenerateEnemyWithId({.characterId = UtilityManager::GetRandomEnemyId()}); }

void Generator::GenerateAlly() {
  GamePlayController& battle = *GamePlayController::instance();
  RollSlot* slot = battle.GetRollSlot();
  // Both a full field and a summon that yields nobody leave this null.
  Ally* hero = slot ? slot->Summon(UtilityManager::RollRandomAlly()) : nullptr;
  if (!hero) return;
  slot->SetLayer(true);
  battle.AddAlly(*hero);
}

}  // namespace mergehold
