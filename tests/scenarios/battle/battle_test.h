// A fixture with the battle scene over small tables of round numbers.
#pragma once

#include <gmock/gmock.h>

#include "battle/board/roll_controller.h"
#include "battle/characters/enemy.h"
#include "battle/flow/game_play_controller.h"
#include "support/scenario_test.h"

namespace mergehold {

/// The player is past the tutorial. Enemy 10002 walks; the others stand where they are put.
class BattleTest : public ScenarioTest {
 protected:
  static constexpr float kHeroAtk = 100;  ///< Each star adds as much again.
  static constexpr float kHeroRange = 12;
  static constexpr float kCoolDown = 20;
  static constexpr float kKeepAtk = 50, kKeepHp = 500;
  static constexpr float kEnemyAtk = 125, kEnemyHp = 10'000, kEnemyRange = 3, kWalkSpeed = 2;
  static constexpr int kEnemyDrop = 5;
  static constexpr int kWalker = 10002;

  BattleTest();

  /// Starts the battle with `rounds` as the rounds of every stage.
  void StartBattle();
  /// Starts the scene without rounds and without an end.
  void StartSandbox();

  static GamePlayController& Battle() { return *GamePlayController::instance(); }
  static RollController& Board() { return *RollController::instance(); }
  static RollSlot& Field(int index) { return *Board().rollSlotListInGamePlay->rollSlots.at(index); }
  static RollSlot& Bench(int index) { return *Board().rollSlotList->rollSlots.at(index); }
  static int64_t SummonPoints();

  /// As if that hero had been rolled into the slot and merged up to `star`.
  static Ally& Put(RollSlot& slot, int heroId, int star = 1);
  /// As a drag would, but within one step.
  static void Move(RollSlot& from, RollSlot& to);
  static Enemy& Spawn(Vec2 at, int id = 10001, bool isBoss = false);
  /// Enemies half a unit apart, from the origin to the right.
  static std::vector<Enemy*> SpawnRow(int count);
  static std::vector<float> DamageOf(const std::vector<Enemy*>& enemies);
  /// How many effects, shots and skill objects of that name are in use.
  static int InUse(std::string_view name);

  std::string rounds = R"([{"round": 1, "enemies": []}])";
};

}  // namespace mergehold
