/*
 * Claims the cards of the daily calendar through its panel and compares what the player owns with
 * what the tables promise. Days count from 1 in these tests, and `OnCard` turns them into the
 * cells of the list, which count from 0. Time passes only by restarting the game on a later clock
 * or by the developer buttons.
 */
#include "engine/ui/button.h"
#include "game/clock/time_utils.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "scenarios/daily/menu_test.h"

namespace mergehold {
namespace {

class DailyRewardTest : public MenuTest {
 protected:
  static auto Days() { return LoadResourceController::GetDailyReward()->dataGroups; }
  static std::string OnCard(int day, std::string_view name) {
    return fmt::format("Cell {}/{}", day - 1, name);
  }

  void Claim(int day) {
    // A copy, because `Days` returns the table by value and the temporary is gone after this line.
    const std::vector<Reward> rewards = Days().at(day - 1).rewards;
    const Holdings paid = Plus(Owned(), rewards);
    Tap(OnCard(day, "claim_btn"));
    DismissRewards(rewards);
    EXPECT_EQ(Owned(), paid) << "day " << day;
  }
};

TEST_F(DailyRewardTest, EachDayPaysItsCardAndThenTheCalendarStartsAgain) {
  Start();
  const int lastDay = static_cast<int>(Days().size());
  for (int day = 1; day <= lastDay; ++day) {
    Tap("daily_reward");
    Claim(day);
    EXPECT_FALSE(CanReach("claim_btn")) << "day " << day;
    EXPECT_TRUE(Find(OnCard(day, "icon_tick")).IsActive());
    if (day < lastDay) {
      // Matches from 11:59:59 down to 11:50:00, so the time spent on claiming does not matter.
      EXPECT_TRUE(TextOf(OnCard(day + 1, "time_bar_view")).starts_with("11:5")) << Screen();
    }
    Restart(TimeUtils::GetTimeADay());
  }
  Tap("daily_reward");
  Claim(1);
}

TEST_F(DailyRewardTest, DaysMissedStayClaimable) {
  Start();
  Restart(2 * TimeUtils::GetTimeADay());
  Tap("daily_reward");
  // Two days on, three cards are open, and they pay in whatever order they are claimed.
  for (const int day : {3, 1, 2}) Claim(day);
  EXPECT_FALSE(CanReach("claim_btn"));
}

TEST_F(DailyRewardTest, ADayPaysOnceHoweverItIsPressedEvenWithoutAClock) {
  options.now.reset();
  Start();
  const Holdings paid = Plus(Owned(), Days().front().rewards);
  for (int run = 0; run < 2; ++run) {
    Tap("daily_reward");
    EXPECT_FALSE(CanReach("setup_finish_day"));
    for (int press = 0; press < 2; ++press) {
      // Emits the signal directly, so that cards with nothing to claim are pressed too.
      for (Button* button : Find("day_list").GetAllInChildren<Button>()) button->clicked.Emit();
    }
    EXPECT_EQ(Owned(), paid);
    Restart();
  }
}

TEST_F(DailyRewardTest, TheDeveloperButtonsMoveTheCalendarAndTheCountdownFollows) {
  options.developer = true;
  Start();
  const int lastDay = static_cast<int>(Days().size());
  const auto reopen = [&] {
    Tap("close_btn");
    Tap("daily_reward");
  };

  Tap("daily_reward");
  Tap("add_1_day");
  Wait(10);
  reopen();
  EXPECT_TRUE(CanReach(OnCard(2, "claim_btn")));
  EXPECT_TRUE(Find(OnCard(3, "time_bar_view")).IsActive());

  // Each press finishes one day. From day 2 of seven, five presses reach the last.
  for (int day = 2; day < lastDay; ++day) Tap("setup_finish_day");
  reopen();
  EXPECT_TRUE(CanReach(OnCard(lastDay, "claim_btn")));
  EXPECT_EQ(Find("day_list").FindActive("time_bar_view"), nullptr);
}

}  // namespace
}  // namespace mergehold
