// What the player feels in a real window: the launch, the frames of a battle, stalls and memory.
// These need a display; docs/performance.md gives the command.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "battle/board/roll_slot.h"
#include "battle/flow/game_play_controller.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "game/config/battle_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_campaign.h"
#include "game/player/player_money.h"
#include "playtest/driver.h"

namespace mergehold {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ResidentMegabytes() {
  size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident * getpagesize()) / (1 << 20);
}

/// The game past its tutorial, drawn after every step.
class ShownGame : public Driver, public Tracked {
 public:
  explicit ShownGame(Vec2 pixels = Display().pixels) : window_(Window::Kind::OnDisplay, "bench", pixels) {
    windowSize = pixels;
    Log::PrintFrom(LogLevel::Error);
    options.now = ParseLocalTime("2025-03-12T12:00:00");
    seededPreferences["TUTORIAL"] = R"({"0":5})";
    beforeBoot = [this] { Runtime::At(Phase::Commit).Connect(this, &ShownGame::Draw); };
  }
  ~ShownGame() override { drawing = false; }

  /// Presses a control and lets the screen settle; answers the frames of that.
  std::vector<double> Press(std::string_view name) {
    UntilReachable(20, name);
    const Vec2 pixel = PointOn(name);
    TakeFrames();
    ClickAt(pixel);
    Wait(1.5f);
    return TakeFrames();
  }

  /// The milliseconds of each step with its drawing, since the last call.
  std::vector<double> TakeFrames() {
    last_ = Clock::now();
    return std::exchange(frames_, {});
  }

  /// Enters the next stage with a full field of the strongest heroes, and a keep that cannot fall.
  void EnterBattle() {
    DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::Stamina, 100);
    Press("play_campaign_button");
    Press("fight_button");
    UntilReachable(20, "roll_btn");
    GamePlayController& battle = *GamePlayController::instance();
    battle.targetList.front()->hpStat = std::numeric_limits<float>::max();
    constexpr int kShowiest[] = {20001, 20002, 20005, 20006, 20007, 20008};
    for (const Handle<RollSlot>& slot : battle.allySlots) {
      Ally& hero = *slot->Summon(kShowiest[slot->ID % std::size(kShowiest)]);
      hero.SetStar(LoadResourceController::GetGamePlayCommonConfig()->dataGroups.mergeMax);
      hero.LoadData();
      battle.AddAlly(hero);
      slot->SetLayer(true);
    }
  }

  bool drawing = true;

 private:
  void Draw() {
    if (!drawing) return;
    window_.DrawFrame();
    frames_.push_back(MillisecondsSince(last_));
    last_ = Clock::now();
  }

  Window window_;
  std::vector<double> frames_;
  Clock::time_point last_;
};

int StageWithMostEnemies() {
  const auto enemies = [](const LevelGamePlayData& stage) {
    int count = 0;
    for (const DataARound& round : stage.dataRounds) {
      for (const EnemyData& entry : round.enemies) count += entry.count;
    }
    return count;
  };
  return std::ranges::max(LoadResourceController::GetLevelGamePlayCollection()->dataGroups, {}, enemies)
      .stage;
}

void Launch(benchmark::State& state) {
  const Clock::time_point start = Clock::now();
  ShownGame game;
  game.Start();
  state.counters["ms_to_first_frame"] = MillisecondsSince(start) - game.TakeFrames().back();
}

void FirstOpenings(benchmark::State& state) {
  ShownGame game;
  game.Start();
  game.Wait(5);
  const std::vector<std::vector<const char*>> visits = {
      {"daily_quest", "ui_quest/close_btn"},
      {"daily_reward", "ui_daily_reward/close_btn"},
      {"free_gift", "ui_gift_code/close_btn"},
      {"setting", "language_btn", "ui_setting/close_btn", "ui_setting/close_btn"},
      {"select_map_btn", "ui_map_campaign/close_btn"},
      {"button_chest", "close_rewards"},
      {"mail_btn"},
      {"play_campaign_button", "ui_foundation/close_btn"},
      {"home_main/inventory", "item_tab", "UIModuleInventoryItemView0", "ui_item_tooltip/close_btn"},
      {"home_main/recruit"},
      {"home_main/shop"},
      {"gacha_free_btn", "ui_open_gacha/close_btn", "home_main/world", "play_campaign_button"},
      {"fight_button"},
      {"roll_btn"},
      {"back_btn", "no_btn"}};
  for (const auto& controls : visits) {
    double longest = 0;
    for (const char* control : controls) longest = std::max(longest, std::ranges::max(game.Press(control)));
    state.counters[fmt::format("ms_{}", controls.front())] = longest;
  }
  game.UntilReachable(300, "home_btn");
  game.Wait(1);
  state.counters["ms_battle_and_result"] = std::ranges::max(game.TakeFrames());
  state.counters["resident_mb"] = ResidentMegabytes();
}

/// What a player sees of the frames: their rate, from the mean, and the median frame.
void CountFrames(benchmark::State& state, std::vector<double> frames) {
  const double sum = std::accumulate(frames.begin(), frames.end(), 0.0);
  state.counters["fps"] = 1000 * static_cast<double>(frames.size()) / sum;
  std::ranges::sort(frames);
  state.counters["ms_median"] = frames[frames.size() / 2];
}

Vec2 SizeOf(const benchmark::State& state) {
  return Vec2(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
}

/// The home screen, which draws its whole background every frame.
void Home(benchmark::State& state) {
  ShownGame game(SizeOf(state));
  game.Start();
  game.UntilReachable(20, "play_campaign_button");
  game.Wait(2);
  game.TakeFrames();
  game.Wait(10);
  CountFrames(state, game.TakeFrames());
}

void BusiestStage(benchmark::State& state) {
  ShownGame game(SizeOf(state));
  game.Start();
  DataPlayer::GetModule<PlayerCampaign>().SetLastStagePass(StageWithMostEnemies() - 1);
  game.EnterBattle();
  game.TakeFrames();
  size_t crowd = 0;
  for (int second = 0; second < 120 && !GamePlayController::instance()->fightFinish; ++second) {
    game.Wait(1);
    crowd = std::max(crowd, GamePlayController::instance()->enemyList.size());
  }
  std::vector<double> frames = game.TakeFrames();
  CountFrames(state, frames);
  std::ranges::sort(frames);
  state.counters["ms_99_in_100"] = frames[frames.size() * 99 / 100];
  state.counters["ms_longest"] = frames.back();
  state.counters["most_enemies"] = static_cast<double>(crowd);
  state.counters["resident_mb"] = ResidentMegabytes();
}

// Each is given up after a minute, so that all are fought on the same stage and need the same memory.
void FiftyBattles(benchmark::State& state) {
  ShownGame game;
  game.Start();
  DataPlayer::GetModule<PlayerCampaign>().SetLastStagePass(StageWithMostEnemies() - 1);
  for (int battle = 1; battle <= 50; ++battle) {
    // Drawing every step would take an hour. A few frames load all the same pictures.
    const auto glance = [&] {
      game.drawing = true;
      game.Step();
      game.drawing = false;
    };
    glance();
    game.EnterBattle();
    for (int second = 0; second < 60; ++second) {
      game.Wait(1);
      glance();
    }
    GamePlayController::instance()->targetList.front()->hpStat = 0;
    game.Press("home_btn");
    game.UntilReachable(20, "play_campaign_button");
    if (battle % 10 == 0) state.counters[fmt::format("resident_mb_after_{}", battle)] = ResidentMegabytes();
  }
}

/// Each of these is one long play that reports through its counters.
void Once(benchmark::State& state, void (*play)(benchmark::State&)) {
  if (!std::getenv("DISPLAY")) state.SkipWithError("needs a display");
  for (auto _ : state) play(state);
}

const bool kRegistered = [] {
  const std::pair<const char*, void (*)(benchmark::State&)> plays[] = {
      {"Window/Launch", Launch},
      {"Window/FirstOpenings", FirstOpenings},
      {"Window/FiftyBattles", FiftyBattles}};
  for (const auto& [name, play] : plays) {
    benchmark::RegisterBenchmark(name, Once, play)->Iterations(1)->Unit(benchmark::kSecond);
  }
  // Frame rates at the two common sizes; SDL_RENDER_DRIVER picks the renderer.
  const std::pair<const char*, void (*)(benchmark::State&)> sized[] = {{"Window/Home", Home},
                                                                       {"Window/BusiestStage", BusiestStage}};
  for (const auto& [name, play] : sized) {
    benchmark::RegisterBenchmark(name, Once, play)
        ->Args({1280, 720})
        ->Args({1920, 1080})
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace mergehold
