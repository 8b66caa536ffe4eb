/*
 * Plays whole battles, from the first countdown to the result screen. Most Rounds tests write
 * their own round list with Entry and must set it before StartBattle, or use the sandbox, and then
 * compare texts and enemy lists at chosen moments. FirstStage drops the boot hook instead and
 * plays with rolls and merges as a player would, recording the fight so that two runs can be
 * compared.
 */
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "game/player/player_campaign.h"
#include "game/player/player_money.h"
#include "scenarios/battle/battle_test.h"

namespace mergehold {
namespace {

// Doubled braces come out as single ones. Entry(3, 10001, 0.5f) yields a count of 3, the id 10001
// and an interval of 0.5, always at star 1 and level 1.
std::string Entry(int count, int id, float interval) {
  return fmt::format(
      R"({{"count": {}, "star": 1, "level": 1, "characterId": {}, "isBoss": false, "timeInterval": {}}})",
      count, id, interval);
}

struct Rounds : BattleTest {
  static void KillAll() {
    // Walks the live list, so TakeDame must not remove an enemy from it during the loop.
    for (const Handle<Enemy>& enemy : Battle().enemyList) enemy->TakeDame(kEnemyHp);
  }
};

TEST_F(Rounds, FollowOneAnotherWithTheirCountdownsUntilTheStageIsWon) {
  // The entry with a count of -2 must add nobody: the first round ends up with three of 10001 and
  // one of 10003, four in total.
  rounds = fmt::format(R"([{{"round": 1, "enemies": [{}, {}, {}]}}, {{"round": 2, "enemies": [{}]}}])",
                       Entry(3, 10001, 0.5f), Entry(-2, 10004, 9), Entry(1, 10003, 0.5f), Entry(1, 10005, 1));
  StartBattle();
  Expect("00:00:08");
  // The countdown rounds up: with half a second of its eight left it still shows 1. At 8.1 s the
  // round is on and its first enemy is already out.
  Wait(7.5f);
  Expect("00:00:01");
  EXPECT_FALSE(Battle().isStartGame);
  Wait(0.6f);
  Expect("ROUND 1");
  EXPECT_EQ(Battle().enemyList.size(), 1u);

  Wait(10);
  std::vector<int> ids;
  for (const Handle<Enemy>& enemy : Battle().enemyList) ids.push_back(enemy->Id());
  EXPECT_THAT(ids, testing::UnorderedElementsAre(10001, 10001, 10001, 10003));
  Battle().enemyList[0]->TakeDame(kEnemyHp);
  Wait(1);
  EXPECT_EQ(TextOf("enemy_count_text"), "Round: 1/2 \nEnemy: 3");

  KillAll();
  Wait(2.9f);
  Expect("00:00:01");
  Until(0.3f, "ROUND 2");
  KillAll();
  // The enemy's interval of 1 s and a closing pause of about 3 s make 4 s, so the fight is open at
  // 3.8 s and decided at 4.2 s.
  Wait(3.8f);
  EXPECT_FALSE(Battle().fightFinish) << "the round's interval and closing pause have not run out";
  Wait(0.4f);
  EXPECT_TRUE(Battle().fightFinish && Battle().isWin);
  Until(2.1f, "Victory");
}

TEST_F(Rounds, AWinIsJudgedBeforeALoss) {
  rounds = fmt::format(R"([{{"round": 1, "enemies": [{}]}}])", Entry(1, 10001, 1));
  StartBattle();
  // Long enough for the countdown and the round's own waiting to pass, so that a single step
  // decides. The last enemy and the keep then fall in that same step.
  Wait(13);
  KillAll();
  Battle().targetList.front()->TakeDame(kKeepHp);
  Step();
  EXPECT_TRUE(Battle().fightFinish && Battle().isWin);
}

TEST_F(Rounds, TheKeepsFallFellsTheHeroesAndStopsTheEnemies) {
  rounds = fmt::format(R"([{{"round": 1, "enemies": [{}]}}])", Entry(50, kWalker, 1));
  StartBattle();
  const Ally& hero = Put(Field(0), 20001);
  // With 8 s of countdown, walkers come out at about 8, 9 and 10 s. The list must still hold three
  // at the end, although 50 were due.
  Wait(10.5f);
  Battle().targetList.front()->TakeDame(kKeepHp);
  Step(2);
  EXPECT_EQ(hero.skeletonAnim->Current()->Name(), "die");
  const float x = Battle().enemyList.front()->Position().x;
  Until(2.1f, "Lose");
  EXPECT_EQ(Battle().enemyList.size(), 3u);
  EXPECT_EQ(Battle().enemyList.front()->Position().x, x);
  EXPECT_EQ(Field(0).GetAlly(), nullptr);
  EXPECT_TRUE(Battle().towerList.empty());
}

TEST_F(Rounds, QuittingAsksFirstAndLeavesInTheMiddleOfEverything) {
  StartSandbox();
  SpawnRow(8);
  for (int i = 0; i < 6; ++i) Put(Field(i), 20005 + i);
  Click("back_btn");
  Wait(0.5f);
  Click("no_btn");
  Wait(0.5f);
  Click("back_btn");
  Wait(0.5f);
  Click("yes_btn");
  Until(10, "the menu", [] { return Scenes::Current().ActiveName() == "UIScene"; });
  // Nothing is checked here. The time lets whatever the abandoned battle left running come due
  // while the menu is open.
  Wait(5);
}

TEST_F(Rounds, StillRunWhenTheLastStageIsPassed) {
  StartBattle();
  // 106010 is the last stage, so there is no following one to pick when the game starts again.
  DataPlayer::GetModule<PlayerCampaign>().SetLastStagePass(106010);
  Restart();
  Until(15, "Victory");
}

TEST_F(Rounds, WarmPoolsCreateNothing) {
  StartSandbox();
  for (int i = 0; i < 6; ++i) Put(Field(i), 20003 + i);
  const auto objectsAfterAFight = [&] {
    // Enough health to outlive the heroes' attacks for a full cooldown. The second wait gives
    // effects time to return to their pools before the count.
    for (Enemy* enemy : SpawnRow(10)) enemy->hpStat = 1e6;
    Wait(kCoolDown + 1);
    for (const Handle<Enemy>& enemy : Battle().enemyList) enemy->TakeDame(1e6);
    Wait(kCoolDown + 1);
    return World::Current().Root().GetAllInChildren<Component>().size();
  };
  size_t warm = 0;
  // Four fights fill the pools. A fifth that raises the component count has created something
  // instead of reusing it.
  for (int i = 0; i < 4; ++i) warm = objectsAfterAFight();
  EXPECT_EQ(objectsAfterAFight(), warm);
}

/// The first stage with the game's own tables.
class FirstStage : public BattleTest {
 protected:
  FirstStage() { beforeBoot = nullptr; }

  /// Rolls and merges whenever it can. Answers how the battle went, second by second.
  std::string Play() {
    DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::SummonPoint, 40);
    std::string story;
    for (int rolls = 0, second = 0; !Battle().fightFinish && second < 600; ++second) {
      MergeAPair();
      // At most one roll a second, tried once the points reach ten times the rolls made: the first
      // at once, the fifth not below 40.
      if (SummonPoints() >= 10 * rolls) {
        Click("roll_btn");
        ++rolls;
      }
      Wait(1);
      for (const Handle<Enemy>& enemy : Battle().enemyList) {
        // Floats are written with as many digits as it takes to restore them, so the slightest
        // drift between two runs makes the stories differ.
        story += fmt::format("{}:{}:{} ", enemy->Id(), enemy->Position().x, enemy->GetHp());
      }
    }
    return story;
  }

 private:
  void MergeAPair() {
    for (const RollSlot* from : World::Current().Root().GetAllInChildren<RollSlot>()) {
      for (const Handle<RollSlot>& to : Battle().allySlots) {
        // Stops after one drag, since the slots just examined have changed. The next second looks
        // again.
        if (to->CanMerge(from)) return Drag(from->Object().Name(), to->Object().Name());
      }
    }
  }
};

TEST_F(FirstStage, IsWonByRollingAndMergingTheSameWayForTheSameSeed) {
  StartBattle();
  const std::string story = Play();
  ASSERT_TRUE(Battle().isWin);
  EXPECT_TRUE(
      std::ranges::any_of(Battle().towerList, [](const auto& hero) { return hero->dataInGame.STAR() > 1; }));
  Restart();
  EXPECT_EQ(Play(), story);
  Until(3, "Victory");
}

TEST_F(FirstStage, IsLostByDoingNothing) {
  StartBattle();
  Until(300, "Lose");
}

}  // namespace
}  // namespace mergehold
