/*
 * Checks what heroes do in battle: how volleys split their damage, whom the skills reach, how long
 * statuses last, and how pooled heroes and effects are given back. The fixture opens the sandbox
 * in its constructor; a test then spawns enemies, puts a hero on a slot and lets game time run
 * before it reads health, statuses or the number of pooled objects in use. Tests that try several
 * heroes on the same enemies sell the old hero between cases and reset the enemies, since both
 * would otherwise carry over.
 */
#include "battle/characters/bars.h"
#include "battle/characters/skins.h"
#include "battle/pools/hero_pool.h"
#include "game/player/player_character.h"
#include "scenarios/battle/battle_test.h"

namespace mergehold {
namespace {

using testing::Each;
using testing::ElementsAre;

class Heroes : public BattleTest {
 protected:
  /// Until its first skill has been released and has reached its mark.
  static constexpr float kCastSeconds = 1.1f;

  Heroes() { StartSandbox(); }

  /// A hero that casts at once, and then reaches nobody with its shots.
  static Ally& PutCaster(int id) {
    Ally& hero = Put(Field(0), id);
    // With no targets for its shots, the damage measured later is the skill's alone.
    hero.targetCount = 0;
    return hero;
  }

  static int CountWith(const std::vector<Enemy*>& enemies, bool (Enemy::*status)() const) {
    return static_cast<int>(std::ranges::count_if(enemies, status));
  }
};

TEST_F(Heroes, AVolleySharesTheAttackAmongTheTargetsButTheGolemsSpikesDoNot) {
  const std::vector<Enemy*> row = SpawnRow(3);
  for (int id = CharacterId::kFirstHero; id <= CharacterId::kLastHero; ++id) {
    // Restores health, or the damage of earlier heroes would add up in the same enemies.
    for (Enemy* enemy : row) enemy->LoadData();
    Put(Field(0), id).SetCastSkill(false);
    Wait(0.5f);
    EXPECT_EQ(InUse(fmt::format("projectile_{}", id)), 2) << id;
    Wait(0.5f);
    // With an attack of 100, the two targets take 50 each, but 150 each from 20006. The third
    // enemy is not a target and stays whole.
    const float each = id == 20006 ? 1.5f * kHeroAtk : kHeroAtk / 2;
    EXPECT_THAT(DamageOf(row), ElementsAre(each, each, 0)) << id;
    Move(Field(0), *Board().sellSlot);
  }
}

TEST_F(Heroes, TheSplitAndTheVictimAreDecidedOnArrival) {
  const std::vector<Enemy*> row = SpawnRow(2);
  Put(Field(0), 20001).SetCastSkill(false);
  Wait(0.5f);
  // Dies while the volley is in the air. The survivor must then take the full attack, 100 and not
  // 50, so the split counts the targets that are left at the landing.
  row[0]->TakeDame(kEnemyHp);
  Wait(0.4f);
  EXPECT_EQ(row[1]->GetHp(), kEnemyHp - kHeroAtk);
}

TEST_F(Heroes, DamagingSkillsHitWhomTheyShould) {
  // The figures stand in the order of `enemies` below.
  const std::pair<int, std::vector<float>> cases[] = {
      {20002, {100, 100, 100, 100}},                            // Everyone, however far.
      {20004, {0, 0, 0, 0}},         {20006, {10, 10, 10, 0}},  // The blast's crowd shares it.
      {20008, {0, 200, 200, 0}},                                // Around where a bomb thrown at nobody lands.
      {20010, {0, 200, 0, 0}},                                  // The first of the strongest.
  };
  const std::vector<Enemy*> enemies{&Spawn({-3, -1}), &Spawn({1, 0}), &Spawn({2, 0}), &Spawn({20, 0})};
  for (const auto& [id, expected] : cases) {
    for (Enemy* enemy : enemies) enemy->LoadData();
    // One point less leaves the other three tied as the strongest, so 20010 must pick index 1, the
    // first of them. The point is given back before the damage is read.
    enemies[0]->hpStat -= 1;
    PutCaster(id);
    Wait(2);
    enemies[0]->hpStat += 1;
    EXPECT_EQ(DamageOf(enemies), expected) << id;
    Move(Field(0), *Board().sellSlot);
  }
}

TEST_F(Heroes, BurningGroundStrikesAnEnemyOnceInItsLifeAndGoesOut) {
  PutCaster(20001);
  Wait(6);
  ASSERT_EQ(InUse("skill_20001"), 3);
  // The enemy appears on a patch that already burns. The exact figure a second later fails if the
  // ground strikes it again within that second.
  Enemy& enemy = Spawn(Find("skill_20001").Position());
  Wait(1);
  EXPECT_EQ(enemy.GetHp(), kEnemyHp - 2 * kHeroAtk);
  Wait(4);
  EXPECT_EQ(InUse("skill_20001"), 0);
}

TEST_F(Heroes, PoisonStrikesOneAndEatsAtTheFiveNearest) {
  const std::vector<Enemy*> row = SpawnRow(7);
  PutCaster(20007);
  Wait(2.5f);
  EXPECT_EQ(InUse("skill_20007"), 5);
  // Five enemies are hurt, one of them by 100 more than the rest. Which one it is does not matter,
  // hence the unordered match.
  EXPECT_THAT(DamageOf(row), testing::UnorderedElementsAre(200, 100, 100, 100, 100, 0, 0));
}

TEST_F(Heroes, HasteSpeedsUpTheNextAttackAndEndsWithItsTimeOrTheFight) {
  Enemy& enemy = Spawn({0, 0});
  Ally& ranger = Put(Field(0), 20003);
  Wait(1.2f);
  EXPECT_EQ(ranger.skeletonAnim->Current()->timeScale, 1.5f);
  Wait(2.5f);
  EXPECT_EQ(ranger.atkSpeedStat(), 1);

  // This leads to kCoolDown + 2.2 s after the start, when the second haste is running. The death
  // of the only enemy must end that one early, within two steps.
  Wait(kCoolDown - 1.5f);
  EXPECT_EQ(ranger.atkSpeedStat(), 1.5f);
  enemy.TakeDame(kEnemyHp);
  Step(2);
  EXPECT_EQ(ranger.atkSpeedStat(), 1);
}

TEST_F(Heroes, TheTideHalvesThePaceOfTheFirstFiveForAWhile) {
  Enemy& walker = Spawn({20, 0}, kWalker);
  const std::vector<Enemy*> row = SpawnRow(6);
  PutCaster(20005);
  Wait(kCastSeconds);
  // The walker was spawned first and takes one of the five places, which leaves four for the row:
  // row[0] to row[3].
  EXPECT_EQ(CountWith(row, &Enemy::GetSlow), 4);
  EXPECT_FALSE(row[4]->GetSlow());
  const float x = walker.Position().x;
  Wait(1);
  EXPECT_NEAR(x - walker.Position().x, kWalkSpeed / 2, 1e-3);

  // A dead enemy must give its effect back at once, so five in use become four, well before the
  // slow wears off.
  row[0]->TakeDame(kEnemyHp);
  Step(2);
  EXPECT_EQ(InUse("skill_20005"), 4);
  Wait(4);
  EXPECT_EQ(CountWith(row, &Enemy::GetSlow), 0);
  EXPECT_EQ(walker.speedStat(), kWalkSpeed);
  EXPECT_EQ(InUse("skill_20005") + InUse("visual_hero_3"), 0);
}

TEST_F(Heroes, TheWitchsChargeIsReturnedWhenHerCastIsCutShort) {
  // The cast is cut at 0.2 s, once by a move to the bench and once by a sale. Both entries need
  // the same pointer type, or the braced list has no type to deduce.
  for (RollSlot* destination : {&Bench(0), static_cast<RollSlot*>(Board().sellSlot.Get())}) {
    PutCaster(20005);
    Wait(0.2f);
    ASSERT_EQ(InUse("visual_hero_3"), 1);
    Move(Field(0), *destination);
    Step();
    EXPECT_EQ(InUse("visual_hero_3"), 0);
  }
}

TEST_F(Heroes, IceAndStunHoldAnEnemyStillUntilTheyWearOff) {
  const std::tuple<int, bool (Enemy::*)() const, const char*, int, float> cases[] = {
      {20009, &Enemy::GetFreeze, "skill_20009", 4, 5}, {20006, &Enemy::GetStun, "stun_1", 7, 2}};
  std::vector<Enemy*> enemies{&Spawn({0, 0}, kWalker)};
  for (Enemy* enemy : SpawnRow(6)) enemies.push_back(enemy);
  for (const auto& [id, status, effect, caught, seconds] : cases) {
    // The walker has moved on during the last case, so it is put back to the same start.
    enemies[0]->Object().SetPosition({5, 0, 0});
    PutCaster(id);
    // The init capture makes a plain variable of the structured binding, which not every compiler
    // lets a lambda capture directly.
    const auto isHeld = [&, status = status] { return (enemies[0]->*status)(); };
    Until(2, "the status", isHeld);
    EXPECT_EQ(CountWith(enemies, status), caught) << id;
    EXPECT_EQ(InUse(effect), caught) << id;
    const float x = enemies[0]->Position().x;
    // Brackets the duration from both sides: a five-second freeze must still hold at 4.9 s and be
    // over at 5.1 s.
    Wait(seconds - 0.1f);
    EXPECT_EQ(enemies[0]->Position().x, x) << id;
    Wait(0.2f);
    EXPECT_LT(enemies[0]->Position().x, x) << id;
    EXPECT_EQ(CountWith(enemies, status) + InUse(effect), 0) << id;
    Move(Field(0), *Board().sellSlot);
  }
}

TEST_F(Heroes, OnlyAHeroThatStandsOnTheFieldFights) {
  const std::vector<Enemy*> row = SpawnRow(2);
  Put(Bench(0), 20002);
  Put(Field(0), 20002);
  // The drag stays open for the whole wait, so neither the benched hero nor the lifted one may do
  // damage. After the drop a single attack's worth shows that the benched one still adds nothing.
  Board().BeginDrag(Field(0));
  Wait(3);
  EXPECT_THAT(DamageOf(row), Each(0));
  Board().EndDrag();
  Wait(kCastSeconds);
  EXPECT_THAT(DamageOf(row), Each(kHeroAtk));
}

TEST_F(Heroes, ADragNeitherRepeatsASkillNorLosesIt) {
  const std::vector<Enemy*> row = SpawnRow(1);
  PutCaster(20002);
  // The hero is dropped on its own slot three times. The first two waits are shorter than a cast,
  // the last is longer, and still the skill must hit once in total, then once more after the
  // cooldown.
  for (const float castFor : {0.3f, 0.7f, 2.0f}) {
    Wait(castFor);
    Move(Field(0), Field(0));
  }
  EXPECT_THAT(DamageOf(row), Each(kHeroAtk));
  Wait(kCoolDown);
  EXPECT_THAT(DamageOf(row), Each(2 * kHeroAtk));
}

TEST_F(Heroes, AReusedHeroIsAsGoodAsNew) {
  Ally& first = Put(Field(0), 20002, 3);
  Wait(2);
  first.speedBonus = 3;
  // The sale follows while this return may still be pending. It must not take the hero off the
  // field in its next life, which the last check waits three seconds to see.
  HeroPoolExtension::ReturnPool(&first, true);
  Move(Field(0), *Board().sellSlot);

  Ally& second = *Field(1).Summon(20002);
  // Unless the pool hands out the same object, the checks below prove nothing about reuse.
  ASSERT_EQ(&first, &second);
  EXPECT_EQ(second.dataInGame.STAR(), 1);
  EXPECT_TRUE(second.GetCastSkill());
  EXPECT_EQ(second.speedBonus, 1);
  EXPECT_EQ(InUse("visual_hero_3"), 0);
  Wait(3);
  EXPECT_TRUE(second.Object().IsActive()) << "the return of its last use caught up with it";
}

TEST_F(Heroes, StarsChooseTheSkinAndTheColumns) {
  // Up to five stars only the first column grows. Beyond that it stays at 250 and the second one
  // rises, from 35 at six stars to 164 at nine.
  const std::tuple<int, const char*, float, float> cases[] = {{1, "skin_1", 78, 0},
                                                              {3, "skin_2", 164, 0},
                                                              {5, "skin_3", 250, 0},
                                                              {6, "skin_3", 250, 35},
                                                              {9, "skin_3", 250, 164}};
  Ally& hero = Put(Field(0), 20001);
  const auto& columns = *hero.Object().GetInChildren<StarConfigHeight>();
  for (const auto& [star, skin, first, second] : cases) {
    hero.SetStar(star);
    hero.LoadData();
    EXPECT_EQ(hero.skeletonAnim->SkinName(), skin) << star;
    EXPECT_EQ(columns._5star->Size().y, first) << star;
    EXPECT_EQ(columns._10star->IsActive() ? columns._10star->Size().y : 0, second) << star;
  }
  // A default-built skeleton falls back to the first skin, whatever the stars ask for.
  EXPECT_EQ(SkinForStar(SkeletonData(), 4), "skin_1");
}

TEST_F(Heroes, ExtraCopiesDoNotRaiseTheLevelInBattle) {
  // The pointer leads to the player's own record, so the changes must be made before the hero is
  // put down.
  const CharacterPtr owned = DataPlayer::GetModule<PlayerCharacter>().GetAllCharacter().front();
  owned->level = 4;
  owned->number = 3;
  EXPECT_EQ(Put(Field(0), owned->id).dataInGame.characterResource->FinalLevel(), 4);
}

}  // namespace
}  // namespace mergehold
