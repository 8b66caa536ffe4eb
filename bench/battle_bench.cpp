// What one step of a crowded battle costs, with its draw list.
#include <benchmark/benchmark.h>

#include "battle/board/roll_slot.h"
#include "battle/characters/enemy.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/generator.h"
#include "battle/flow/random_point.h"
#include "engine/render/presenter.h"
#include "game/config/battle_tables.h"
#include "playtest/driver.h"

namespace mergehold {
namespace {

/// Those whose skills reach the most enemies.
constexpr int kHeroes[] = {20001, 20002, 20005, 20006, 20007, 20008};
constexpr int kEnemyKinds = 5;
/// High enough that nobody dies.
constexpr int kEnemyLevel = 100'000;
constexpr Bounds kRoadInView{{-2, -4.3f}, {10, 2}};
constexpr float kWarmUpSeconds = 30;

void BattleFrame(benchmark::State& state) {
  Log::PrintFrom(LogLevel::Warning);
  Driver game;
  game.options.scene = "GamePlay";
  game.options.offline = true;
  game.seededPreferences["TUTORIAL"] = R"({"0":5})";
  game.Start();

  GamePlayController& battle = *GamePlayController::instance();
  battle.processController->SetEnabled(false);
  battle.isTesting = true;
  battle.targetList.front()->hpStat = std::numeric_limits<float>::max();
  for (const Handle<RollSlot>& slot : battle.allySlots) {
    battle.AddAlly(*slot->Summon(kHeroes[slot->ID % std::size(kHeroes)]));
    slot->SetLayer(true);
  }
  for (int i = 0; i < state.range(0); ++i) {
    Enemy& enemy = Generator::instance()->GenerateEnemyWithId(
        {.level = kEnemyLevel, .characterId = CharacterId::kFirstEnemy + i % kEnemyKinds});
    enemy.Object().SetPosition({RandomPointIn(kRoadInView).x, enemy.Position().y, 0});
  }
  // By now the pools are warm, and every enemy is wounded and shooting at the keep: the busiest state.
  game.Wait(kWarmUpSeconds);

  Presenter presenter;
  DrawList list;
  for (auto _ : state) {
    game.Step();
    presenter.Draw(list);
  }
  if (std::ssize(battle.enemyList) != state.range(0)) state.SkipWithError("enemies have died");
  state.counters["quads"] = static_cast<double>(list.Quads().size());
}

BENCHMARK(BattleFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mergehold
