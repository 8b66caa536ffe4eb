/*
 * Plays the campaign in two ways. PlayCampaign follows one Career, which moves to a later day
 * whenever the next stage's entry cannot be paid, while TryEachStage launches afresh for every
 * stage with preferences that place it there. Both start the game through Launcher, which sets its
 * clock and seed, fight through EnterAndFight and hand each StageRecord to the listener.
 */
#include "playtest/bot/campaign.h"

#include "battle/board/board_hooks.h"
#include "game/player/player_campaign.h"
#include "game/player/player_character.h"
#include "playtest/bot/errands.h"
#include "playtest/bot/gestures.h"
#include "playtest/bot/outfitting.h"
#include "screens/campaign/campaign_road.h"

namespace mergehold::bot {
namespace {

constexpr const char* kFirstMorning = "2025-03-03T09:00:00";
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kTriesBeforeGivingUp = 20;
constexpr int kMapOfSwap = 3;

/// Starts the game again and again, each time with other luck, although the one seed decides all of it.
class Launcher {
 public:
  // The first morning and the seed are taken from the options once, here, because Launch
  // overwrites both.
  explicit Launcher(Driver& game)
      : game_(game),
        firstMorning_(game.options.now.value_or(ParseLocalTime(kFirstMorning))),
        nextSeed_(game.options.seed.value_or(1) * kSeedsApart) {}

  void Launch(int day) {
    game_.Quit();
    // Day 1 is the first morning itself, and day 3 is 172,800 seconds later.
    game_.options.now = firstMorning_ + (day - 1) * kSecondsPerDay;
    game_.options.offline = true;
    game_.options.seed = nextSeed_++;
    game_.Start();
  }

 private:
  // Seed 1 gives launches 1000, 1001 and so on, and seed 2 starts at 2000, so neighbouring seeds
  // share no luck within 1000 launches.
  static constexpr uint64_t kSeedsApart = 1000;

  Driver& game_;
  int64_t firstMorning_;
  uint64_t nextSeed_;
};

BattleRecord EnterAndFight(Driver& game, Effort effort) {
  Press(game, "play_campaign_button");
  return Fight(game, effort);
}

class Career {
 public:
  Career(Driver& game, std::optional<Swap> swap) : game_(game), launcher_(game), swap_(swap) {
    launcher_.Launch(day_);
  }

  StageRecord PlayStage(int stage) {
    StageRecord record;
    record.stage = stage;
    // Ends with the first win or the twentieth loss. Level and day are overwritten on each try, so
    // the record keeps those of the last.
    while (!record.lastTry.won && record.tries < kTriesBeforeGivingUp) {
      // The tutorial leads straight into the first battle.
      if (std::exchange(hasFought_, true)) Prepare(stage);
      record.lastTry = EnterAndFight(game_, Effort::Plays);
      record.heroLevel = LineUpLevel();
      record.day = day_;
      ++record.tries;
      for (const char* button : {"ads_btn", "close_ad", "close_rewards", "home_btn"}) Press(game_, button);
    }
    return record;
  }

 private:
  void Prepare(int stage) {
    Collect();
    // Each further day is a new launch with a later clock, after which there may be more to
    // collect.
    while (!CanPay(EntryCost(stage))) {
      // Day 365 is still played; the step to 366 fails the run.
      if (++day_ > kLastDay) game_.Fail("a year has gone by");
      launcher_.Launch(day_);
      Collect();
    }
    // The exchange empties `swap_`, so the swap happens once, at the first stage on the third map
    // or beyond. It comes before Outfit, which then finds the new line-up.
    if (swap_ && CampaignMapConfig::GetMapId(stage) >= kMapOfSwap) MakeSwap(*std::exchange(swap_, {}));
    Outfit(game_);
    OpenTab(game_, "world");
  }

  void Collect() {
    Recruit(game_);
    OpenChests(game_);
    ClaimDailies(game_);
  }

  void MakeSwap(const Swap& swap) {
    auto& roster = DataPlayer::GetModule<PlayerCharacter>();
    if (!roster.GetCharacterWithId(swap.heroId))
      roster.AddCharacter(CharacterResource::CreateInstance(ResourceType::CharacterType, swap.heroId, 1, 1));
    SwapIn(game_, swap.heroId, swap.slot);
  }

  static constexpr int kLastDay = 365;

  Driver& game_;
  Launcher launcher_;
  std::optional<Swap> swap_;
  int day_ = 1;
  bool hasFought_ = false;
};

}  // namespace

bool PlayCampaign(Driver& game, const StageListener& report, std::optional<Swap> swap) {
  Career career(game, swap);
  // A won stage moves this on to the next, and null means that none is left.
  while (const CampaignStageData* next = StageAfterLastPassed()) {
    const StageRecord record = career.PlayStage(next->stage);
    report(record);
    if (!record.lastTry.won) return false;
  }
  return true;
}

void TryEachStage(Driver& game, Effort effort, const StageListener& report) {
  game.options.saveFile.clear();
  Launcher launcher(game);
  // `passed` becomes the stage just fought even if the battle was lost, so a defeat does not end
  // the sweep.
  for (int passed = PlayerCampaign::kNothingPassed;;) {
    game.seededPreferences = {
        {std::string(KeyUtils::TUTORIAL), fmt::format(R"({{"0":{}}})", BoardHooks::kMergeStep + 1)},
        {std::string(KeyUtils::CAMPAIGN_DATA), fmt::format(R"({{"0":{}}})", passed)}};
    // The day is the same for every stage, but the seed moves on with each launch.
    launcher.Launch(1);
    const CampaignStageData* next = StageAfterLastPassed();
    if (!next) return;
    passed = next->stage;
    report({.stage = passed, .tries = 1, .heroLevel = 1, .lastTry = EnterAndFight(game, effort)});
  }
}

std::string TableHeading() {
  return " stage  result  day  tries  seconds  keep%  level  star  rolls  lull  no-roll";
}

std::string TableRow(const StageRecord& record) {
  const BattleRecord& battle = record.lastTry;
  // The widths match the columns of TableHeading, so the two must change together.
  return fmt::format("{:6}  {:>6}  {:3}  {:5}  {:7.0f}  {:5}  {:5}  {:4}  {:5}  {:4.0f}  {:7.0f}",
                     record.stage, battle.won ? "won" : "lost", record.day, record.tries, battle.seconds,
                     battle.keepPercent, record.heroLevel, battle.bestStar, battle.rolls, battle.longestLull,
                     battle.longestShortage);
}

}  // namespace mergehold::bot
