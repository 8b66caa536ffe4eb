/*
 * Follows enemies from spawning through walking, attacking and dying to their reuse from the pool,
 * along with the searches by which heroes pick them. Each test spawns its own enemies in a battle
 * without rounds, lets time run and reads positions, health and lists. Several rely on the order
 * in which enemies were spawned, since that order decides ties and targets.
 */
#include "battle/characters/bars.h"
#include "battle/characters/targeting.h"
#include "battle/flow/generator.h"
#include "battle/pools/object_pools.h"
#include "engine/render/presenter.h"
#include "framework/util/event_dispatcher.h"
#include "scenarios/battle/battle_test.h"

namespace mergehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scene is started in the constructor, so tests can spawn at once.
struct Enemies : BattleTest {
  Enemies() { StartSandbox(); }
};

TEST_F(Enemies, WalkUpToTheKeepAtAnyHeightAndWearItDown) {
  const Ally& keep = *Battle().targetList.front();
  const Enemy& enemy = Spawn({0, 2}, kWalker);
  Until(10, "a hit", [&] { return keep.GetHp() < kKeepHp; });
  // Only the horizontal distance counts: the enemy started at height 2 and still stops 3 units
  // short.
  EXPECT_NEAR(enemy.Position().x - keep.body->Position().x, kEnemyRange, 0.05);
  EXPECT_EQ(keep.Object().GetInChildren<FillAmountBar>()->Amount(), 0.75f);
  // One hit of 125 left 375 of 500. At one attack a second, three more bring the keep to 0.
  Wait(3.1f);
  EXPECT_FALSE(keep.Object().IsActive());
}

TEST_F(Enemies, ABossIsLargerAndTougherButTheDragonIsNot) {
  // The boss's 1.8 is 1.2 * 1.5, and its health is 15,000. The dragon has the health of an
  // ordinary enemy even as a boss. The sign of the scale is turned below, as enemies face left.
  const std::tuple<int, bool, float, float> cases[] = {
      {10001, true, 1.8f, 1.5f}, {10001, false, 1.2f, 1}, {10005, true, 1.5f, 1}};
  for (const auto& [id, isBoss, scale, toughness] : cases) {
    Enemy& enemy = Spawn({0, 0}, id, isBoss);
    EXPECT_FLOAT_EQ(enemy.Object().Scale().x, -scale);
    EXPECT_EQ(enemy.GetHp(), kEnemyHp * toughness);
    EXPECT_FALSE(enemy.healthBar->Object().IsActive());
    enemy.TakeDame(enemy.GetHp() / 4);
    EXPECT_TRUE(enemy.healthBar->Object().IsActive());
    EXPECT_EQ(enemy.healthBar->Amount(), 0.75f);
    enemy.OnResetData();
  }
}

TEST_F(Enemies, ADeathRunsOnceWhetherTheTreeOrTheBattlePassSeesItFirst) {
  for (const Phase phase : {Phase::Update, Phase::Tweens}) {
    const Tracked listener;
    int deaths = 0;
    RegisterListener(&listener, EventID::EnemyDie, [&](Component*, const std::any&) { ++deaths; });
    Enemy& enemy = Spawn({0, 0});
    const int64_t before = SummonPoints();
    // The blow falls again in every step of the wait, yet there may be one death and one reward
    // only.
    Runtime::At(phase).Connect(&listener, [&] { enemy.TakeDame(kEnemyHp); });
    Wait(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(SummonPoints(), before + kEnemyDrop);
    Expect("+5");
    // The enemy leaves the battle's list at its death, while its object stays active for a while
    // longer.
    EXPECT_THAT(Battle().enemyList, IsEmpty());
    EXPECT_TRUE(enemy.Object().IsActive());
    Wait(1.1f);
    EXPECT_FALSE(enemy.Object().IsActive());
    EXPECT_EQ(InUse("die_0") + InUse("die_1") + InUse("coin_drop_0"), 0);
  }
}

TEST_F(Enemies, AReusedEnemyIsAsGoodAsNew) {
  Enemy& first = Spawn({0, 0}, kWalker, true);
  first.SetBurn(true);
  first.SetSlow(true);
  first.SetStun(true);
  first.SetFreeze(true);
  AttachAtOrigin(*ProjectilePool::instance()->GetObjectPooling(20007, ProjectileType::skill), first.Object());
  // More than the 15,000 of a boss, so that one blow kills it.
  first.TakeDame(2 * kEnemyHp);
  Wait(2.1f);

  Enemy& second = Spawn({5, 0}, kWalker);
  // The checks below mean something only if the pool handed out the same object.
  ASSERT_EQ(&first, &second);
  EXPECT_FALSE(second.GetBurn() || second.GetSlow() || second.GetStun() || second.GetFreeze());
  EXPECT_THAT(second.Object().GetAllInChildren<Pooled>(), IsEmpty());
  Wait(1);
  // At full speed it walks from 5 to 3 in a second; a leftover slow, stun or freeze would keep it
  // further right.
  EXPECT_NEAR(second.Position().x, 5 - kWalkSpeed, 1e-3);
}

TEST_F(Enemies, OneLowerOnTheScreenIsDrawnInFront) {
  for (int i = 0; i < 300; ++i) Generator::instance()->GenerateEnemy();
  Presenter presenter;
  std::vector<float> heights;
  for (const ShownGraphic& shown : presenter.Collect({{{15, -10}, {40, 10}}, {100, 100}})) {
    if (const auto* enemy = shown.graphic->Object().Get<Enemy>()) heights.push_back(enemy->Position().y);
  }
  // None of the 300 may be missing, or the order would be checked on a part of them.
  EXPECT_EQ(heights.size(), 300u);
  // Graphics come in drawing order, so heights have to fall: the lowest enemy is drawn last, over
  // the others.
  EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater()));
  EXPECT_EQ(Generator::DepthOrder(-1.5f), 200);
  EXPECT_LT(Generator::DepthOrder(std::nextafter(-2.0f, 0.0f)), Generator::DepthOrder(-2));
}

TEST_F(Enemies, HeroesHoldTheFirstInRangeAndSomePreferBosses) {
  const Ally& witch = Put(Field(0), 20005);
  const Ally& ranger = Put(Field(1), 20003);
  // The first in the list but out of range at 30, as heroes reach 12 units; neither hero may pick
  // it.
  Spawn({30, 0}, 10001, true);
  const std::vector<Enemy*> row = SpawnRow(3);
  Enemy* boss = &Spawn({3, 0}, 10001, true);
  Step();
  EXPECT_THAT(witch.targets, ElementsAre(row[0], row[1]));
  EXPECT_THAT(ranger.targets, ElementsAre(boss, row[0]));

  row[0]->TakeDame(kEnemyHp);
  row[1]->Object().SetPosition({30, 0, 0});
  Step();
  // The order is that of the list, so the boss, spawned after the row, comes second for the witch.
  EXPECT_THAT(witch.targets, ElementsAre(row[2], boss));
}

TEST_F(Enemies, SearchesRankThemAndBreakTiesByTheList) {
  std::vector<Enemy*> enemies;
  for (const auto& [x, hp] : {std::pair(6.0f, 0.0f), {2, 30}, {-2, 50}, {4, 50}, {5, 10}, {1, 0}}) {
    enemies.emplace_back(&Spawn({x, 0}))->hpStat = hp;
  }
  const SceneObject& origin = Battle().Object();
  using namespace CharacterExtension;
  // Enemies 1 and 2 are both 2 units away and keep the order of the list. Enemy 4, at exactly 5,
  // is already out of range, and health plays no part: enemy 5 has none.
  EXPECT_THAT(GetTheClosestEnemies(origin, kEveryone, 5),
              ElementsAre(enemies[5], enemies[1], enemies[2], enemies[3]));
  EXPECT_THAT(GetTheClosestEnemies(origin, 2, 5), ElementsAre(enemies[5], enemies[1]));
  EXPECT_THAT(GetTheClosestEnemies(origin, -1, 5), IsEmpty());
  // Nine are asked for and four come back, as the two without health are left out.
  EXPECT_THAT(GetTheHighestHPEnemies(9), ElementsAre(enemies[2], enemies[3], enemies[1], enemies[4]));
}

TEST_F(Enemies, APooledObjectIsReusedWholeAndOutlivesTheReturnOfItsLastUse) {
  EffectPool& pool = *EffectPool::instance();
  EXPECT_EQ(pool.GetObjectPooling(EffectType::Merge, 99), nullptr);
  SceneObject* first = pool.GetObjectPooling(EffectType::Merge, 2);
  EXPECT_NE(pool.GetObjectPooling(EffectType::Merge, 2), first);
  first->SetScale(0);
  // This return is still pending when the next one frees the object at once and it is taken again.
  // When its second is over, it must not take the object from its new user.
  EffectPool::ReturnPool(*first, 1);
  EffectPool::ReturnPool(*first, 0);

  ASSERT_EQ(pool.GetObjectPooling(EffectType::Merge, 2), first);
  EXPECT_EQ(first->Scale(), Vec2(1));
  Wait(2);
  EXPECT_TRUE(first->IsActive());
}

}  // namespace
}  // namespace mergehold
