// The balance of the tables that ship, as the bot finds it with one seed. docs/content.md says how to measure
// more.
#include "playtest/bot/campaign.h"

#include <algorithm>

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

bool Won(const StageRecord& record) { return record.lastTry.won; }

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
    EXPECT_LE(record.tries, 8);
    EXPECT_THAT(record.lastTry.seconds, AllOf(Ge(60), Le(240)));
    EXPECT_LE(record.lastTry.longestLull, 20);
    EXPECT_LE(record.lastTry.longestShortage, 30);
  }
  EXPECT_GT(BattlesWithStar(3, 1), kStagesPerMap / 2);
  EXPECT_GT(BattlesWithStar(5, 6), 0);
  for (int hero = CharacterId::kFirstHero; hero <= CharacterId::kLastHero; ++hero)
    EXPECT_TRUE(DataPlayer::GetModule<PlayerCharacter>().GetCharacterWithId(hero)) << hero;
}

TEST_F(Balance, ANewAccountWinsTheFirstStagesButNotFromTheThirdMapOn) {
  bot::TryEachStage(*this, bot::Effort::Plays, keep);
  ASSERT_EQ(std::ssize(stages), kStages);
  EXPECT_TRUE(std::all_of(stages.begin(), stages.begin() + 3, Won));
  const std::span late(stages.begin() + 2 * kStagesPerMap, stages.end());
  EXPECT_LE(std::ranges::count_if(late, Won), std::ssize(late) / 10);
}

TEST_F(Balance, NoStageIsWonByDoingNothing) {
  bot::TryEachStage(*this, bot::Effort::Watches, keep);
  ASSERT_EQ(std::ssize(stages), kStages);
  EXPECT_EQ(std::ranges::count_if(stages, Won), 0);
}

}  // namespace
}  // namespace mergehold
