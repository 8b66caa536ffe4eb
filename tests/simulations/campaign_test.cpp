// The balance of the tables that ship, as the bot finds it with one seed. docs/content.md says how to measure
// more.
#include "playtest/bot/campaign.h"

#include <algorithm>
#include <span>

#include <gmock/gmock.h>

#include "game/config/campaign_tables.h"
#include "game/player/player_character.h"
#include "support/scenario_test.h"

namespace mergehold {
namespace {

using bot::StageRecord;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kStages = 60;
constexpr int kStagesPerMap = 10;
/// The stages that a new player should win at once, whatever they do.
constexpr int kEasyStages = 3;

bool Won(const StageRecord& record) { return record.lastTry.won; }
bool WonAtOnce(const StageRecord& record) { return record.tries == 1; }
bool KeepHurt(const StageRecord& record) { return record.lastTry.keepPercent < 100; }
bool IsTest(const StageRecord& record) { return CampaignStageData::GetStageIndex(record.stage) % 5 == 0; }

class Balance : public ScenarioTest {
 protected:
  int BattlesWithStar(int star, int map) const {
    return static_cast<int>(std::ranges::count_if(stages, [=](const StageRecord& record) {
      return CampaignMapConfig::GetMapId(record.stage) == map && record.lastTry.bestStar >= star;
    }));
  }

  std::vector<StageRecord> stages;
  const bot::StageListener keep = [this](const StageRecord& record) { stages.push_back(record); };
};

TEST_F(Balance, APlainPlayerFinishesInAMonthWithoutPaying) {
  ASSERT_TRUE(bot::PlayCampaign(*this, keep)) << bot::TableRow(stages.back());
  ASSERT_EQ(std::ssize(stages), kStages);
  EXPECT_LE(stages.back().day, 30);
  for (const StageRecord& record : stages) {
    SCOPED_TRACE(bot::TableHeading() + "\n" + bot::TableRow(record));
    EXPECT_LE(record.tries, 5);
    EXPECT_THAT(record.lastTry.seconds, AllOf(Ge(60), Le(240)));
    EXPECT_LE(record.lastTry.longestLull, 20);
    EXPECT_LE(record.lastTry.longestShortage, 30);
  }
  EXPECT_GT(BattlesWithStar(3, 1), kStagesPerMap / 2);
  EXPECT_GT(BattlesWithStar(5, 6), 0);
  for (int hero = CharacterId::kFirstHero; hero <= CharacterId::kLastHero; ++hero)
    EXPECT_TRUE(DataPlayer::GetModule<PlayerCharacter>().GetCharacterWithId(hero)) << hero;
}

TEST_F(Balance, TheCampaignAsksForDecisionsFromTheFourthStageOn) {
  ASSERT_TRUE(bot::PlayCampaign(*this, keep)) << bot::TableRow(stages.back());
  ASSERT_EQ(std::ssize(stages), kStages);
  const std::span easy(stages.begin(), kEasyStages), rest(stages.begin() + kEasyStages, stages.end());
  EXPECT_TRUE(std::ranges::all_of(easy, WonAtOnce));
  EXPECT_FALSE(std::ranges::any_of(easy, KeepHurt));
  EXPECT_GT(std::ranges::count_if(rest, KeepHurt), std::ssize(rest) / 2);
  // A stage that is always won at once asks for nothing, and one that is often lost is a wall.
  EXPECT_THAT(std::ranges::count_if(stages, WonAtOnce), AllOf(Ge(kStages * 7 / 10), Le(kStages * 9 / 10)));
  // The fifth and tenth stages of a map are its tests, so they are where the bot most often tries again.
  const auto retriedShare = [&](bool tests) {
    const auto chosen = [=](const StageRecord& record) { return IsTest(record) == tests; };
    const auto retried = [&](const StageRecord& record) { return chosen(record) && !WonAtOnce(record); };
    return static_cast<double>(std::ranges::count_if(stages, retried)) /
           static_cast<double>(std::ranges::count_if(stages, chosen));
  };
  EXPECT_GT(retriedShare(true), retriedShare(false));
}

TEST_F(Balance, ANewAccountWinsTheFirstStagesAndThenFallsOffGradually) {
  bot::TryEachStage(*this, bot::Effort::Plays, keep);
  ASSERT_EQ(std::ssize(stages), kStages);
  EXPECT_TRUE(std::all_of(stages.begin(), stages.begin() + kEasyStages, Won));
  const std::span late(stages.begin() + 2 * kStagesPerMap, stages.end());
  EXPECT_LE(std::ranges::count_if(late, Won), std::ssize(late) / 10);
  // A wall ends every battle of the second map in its first round, about 30 seconds in.
  const std::span secondMapStart(stages.begin() + kStagesPerMap, kStagesPerMap / 2);
  for (const StageRecord& record : secondMapStart) {
    SCOPED_TRACE(bot::TableRow(record));
    EXPECT_GE(record.lastTry.seconds, 50);
  }
}

TEST_F(Balance, NoStageIsWonByDoingNothing) {
  bot::TryEachStage(*this, bot::Effort::Watches, keep);
  ASSERT_EQ(std::ssize(stages), kStages);
  EXPECT_EQ(std::ranges::count_if(stages, Won), 0);
}

}  // namespace
}  // namespace mergehold
