/*
 * Plays the game under clocks that are turned back, set years ahead, absent or fetched over HTTPS,
 * and checks when the daily calendar and the login quest pay and what their countdowns show. The
 * cases rest on two values: the last time online, kept in the save, and the reading in
 * `options.now`, from which a start takes its clock. A test sets one or both, starts or restarts
 * the game, and then looks at it through the taps a player would make. `ClaimTheDay` and
 * `Claimable` begin and end with no panel open, so they can follow each other in either order.
 */
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "game/clock/time_manager.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "game/player/player_daily_reward.h"
#include "game/player/player_money.h"
#include "game/player/player_time.h"
#include "scenarios/daily/menu_test.h"
#include "support/https_loopback.h"
#include "widgets/time_bar_view.h"

namespace mergehold {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kDay = TimeUtils::GetTimeADay();

class ClockTest : public MenuTest {
 protected:
  // Relies on the table holding a login quest. The reference points into the table itself, which
  // is what lets `QuestButton` work out its index.
  static const DailyQuestData& LoginQuest() {
    const auto& quests = LoadResourceController::GetDailyQuestCollection()->dataGroups;
    return *std::ranges::find(quests, QuestType::LOGIN, &DailyQuestData::type);
  }
  // The cell's number is the quest's distance from the start of the table, so `quest` must be an
  // element of that table and not a copy. The third quest gives `Cell 2/claim_btn`.
  static std::string QuestButton(const DailyQuestData& quest) {
    const auto& quests = LoadResourceController::GetDailyQuestCollection()->dataGroups;
    return fmt::format("Cell {}/claim_btn", &quest - quests.data());
  }
  static int64_t Stamina() {
    return DataPlayer::GetModule<PlayerMoney>().GetMoney(MoneyType::Stamina).number;
  }
  static int64_t LastOnline() { return DataPlayer::GetModule<PlayerTime>().GetLastTimeOnline(); }

  /// Claims the calendar's card `day`, from 1, and the login quest.
  void ClaimTheDay(int day) {
    Tap("daily_reward");
    // Cells and table entries count from 0: day 2 is `Cell 1` and element 1.
    Tap(fmt::format("Cell {}/claim_btn", day - 1));
    DismissRewards(LoadResourceController::GetDailyReward()->dataGroups.at(day - 1).rewards);
    Tap("close_btn");
    Tap("daily_quest");
    ScrollTo("quest_list", QuestButton(LoginQuest()));
    Tap(QuestButton(LoginQuest()));
    DismissRewards(LoginQuest().rewards);
    Tap("close_btn");
  }
  /// Whether the calendar, and whether the login quest, has a claim waiting.
  std::pair<bool, bool> Claimable() {
    Tap("daily_reward");
    // Names no cell, so a claim on whichever card counts, while the quest below is looked up by
    // its own cell.
    const bool card = CanReach("claim_btn");
    Tap("close_btn");
    Tap("daily_quest");
    ScrollTo("quest_list", QuestButton(LoginQuest()));
    const bool quest = CanReach(QuestButton(LoginQuest()));
    Tap("close_btn");
    return {card, quest};
  }
};

TEST_F(ClockTest, TurningTheClockBackAndForthPaysNothingTwice) {
  Start();
  Tap("daily_reward");
  Tap("Cell 0/claim_btn");
  DismissRewards(LoadResourceController::GetDailyReward()->dataGroups.front().rewards);
  Tap("close_btn");
  Tap("daily_quest");
  ScrollTo("quest_list", QuestButton(LoginQuest()));
  Tap(QuestButton(LoginQuest()));
  DismissRewards(LoginQuest().rewards);
  // Below the cap, so that stamina credited again or taken back would show.
  DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::Stamina, 50);
  Restart();
  // Taken after a plain restart, so that whatever a start itself changes is already in the figure
  // compared at the end.
  const Holdings paid = Owned();
  const int64_t lastOnline = DataPlayer::GetModule<PlayerTime>().GetLastTimeOnline();

  // Each turn is the day before and then the same date again: the second start must not see a new day.
  for (int turn = 0; turn < 5; ++turn) {
    Restart(-kDay);
    Wait(11);  // The running clock saves the time every ten seconds.
    // The clock now reads a day before the saved time, and its time saves must not pull that time
    // back. If they did, the return to the right date would look like a new day.
    EXPECT_EQ(DataPlayer::GetModule<PlayerTime>().GetLastTimeOnline(), lastOnline);
    // Gives back the 11 seconds waited: -kDay + 11 + (kDay - 11) = 0, so five turns end on the
    // reading they began with and do not creep towards the next day.
    Restart(kDay - 11);
  }
  Tap("daily_reward");
  EXPECT_FALSE(CanReach("claim_btn")) << Screen();
  Tap("close_btn");
  Tap("daily_quest");
  ScrollTo("quest_list", QuestButton(LoginQuest()));
  EXPECT_FALSE(CanReach(QuestButton(LoginQuest())));
  EXPECT_EQ(Owned(), paid);
}

TEST_F(ClockTest, AClockYearsAheadHoldsNoDayBackOnceTheClockIsRightAgain) {
  options.now = ParseLocalTime("2100-01-01T10:00:00");
  Start();
  ClaimTheDay(1);
  DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::Stamina, 50);
  const Holdings paid = Owned();

  options.now = ParseLocalTime("2025-03-12T23:55:00");
  Restart();
  // The saved time lies far more than a week ahead of the clock, so the start takes the clock's
  // reading in its place. Kept, it would hold back each new day until 2100.
  EXPECT_EQ(LastOnline(), *options.now);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "2100-01-01 10:00")) << "the reading that was dropped";
  EXPECT_EQ(Owned(), paid) << "the jump back pays nothing";
  // Day 1 was claimed under the wrong date, and correcting the date must not open another one by
  // itself.
  EXPECT_EQ(Claimable(), std::pair(false, false));

  // Midnight is 300 seconds after 23:55:00. The other 100 leave room for the time save, which
  // comes only every ten seconds.
  Until(400, "the next day", [] { return LastOnline() > ParseLocalTime("2025-03-13T00:00:00"); });
  EXPECT_EQ(Claimable(), std::pair(true, true));
  Restart();  // The login of the new day counts from the next start.
  ClaimTheDay(2);
  Restart(kDay);
  EXPECT_EQ(Claimable(), std::pair(true, true)) << "and the day after";
}

TEST_F(ClockTest, OnlyAClockMoreThanAWeekBehindIsTakenAsTheLastTimeOnline) {
  Start();
  ClaimTheDay(1);
  DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::Stamina, 50);
  const Holdings paid = Owned();
  // Off the five-minute steps of stamina, so that a clock running on for a while credits none.
  const int64_t last = ParseLocalTime("2025-03-12T12:01:00");
  struct Case {
    std::optional<int64_t> back;  ///< None: offline.
    bool taken;
  };
  // The two last cases stand on either side of the limit: exactly seven days behind keeps the
  // saved time, one second more gives it up.
  const Case cases[] = {{std::nullopt, false}, {kDay, false}, {7 * kDay, false}, {7 * kDay + 1, true}};
  for (const auto& [back, taken] : cases) {
    SCOPED_TRACE(back ? fmt::format("{} s back", *back) : "offline");
    Quit();
    // Seeded between a quit and a start, so that each case begins from the same saved time and not
    // from what the case before it left.
    seededPreferences[std::string(KeyUtils::TIME_DATA)] = fmt::format(R"({{"0":{}}})", last);
    options.now = back ? std::optional(last - *back) : std::nullopt;
    Start();
    EXPECT_EQ(LastOnline(), taken ? *options.now : last);
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), taken ? 1 : 0);
    Wait(11);  // Past a time save of the running clock.
    // Once taken, the clock's time is saved onwards as it runs, so it has left `last` behind or is
    // still far from it. In the other cases the clock is absent or still behind, and the saved
    // time stands still.
    EXPECT_EQ(LastOnline() == last, !taken);
    EXPECT_EQ(Owned(), paid);
    EXPECT_EQ(Claimable(), std::pair(false, false));
  }
}

TEST_F(ClockTest, TheCountdownsToTheNextDayRunFromTheClockToTheTurnAfterTheLastTimeOnline) {
  struct Case {
    const char* lastOnline;
    const char* clock;
    const char* wait;  ///< The start of what the countdowns show.
  };
  // A day turns at 23:59:59, and the wait runs from the clock to the first turn after the last
  // time online. In the second row that is from 10 April 09:00:00 to 12 April 23:59:59, so 2 days
  // 14:59:59. The last digit is left out because the clock runs on while the panels open. The
  // fourth row has the least slack: it starts at 23:59:54 and matches until 23:59:50.
  const Case cases[] = {
      {"2025-04-12T10:00:00", "2025-04-12T10:00:00", "13:59:5"},
      // A time zone turned west or a clock turned back: the day turns only after the last time online.
      {"2025-04-12T10:00:00", "2025-04-10T09:00:00", "2 day 14:59:5"},
      {"2025-04-12T10:00:00", "2025-04-12T09:59:00", "14:00:5"},
      // The save at 23:59:59 has seen its day turn; the next turn is a day later.
      {"2025-04-12T23:59:59", "2025-04-13T00:00:05", "23:59:5"},
      {"2025-04-12T23:59:59", "2025-04-12T20:00:00", "1 day 03:59:5"},
      // A week and more behind, the clock's time is taken as the last time online.
      {"2025-04-20T10:00:01", "2025-04-13T10:00:00", "13:59:5"},
  };
  for (const auto& [lastOnline, clock, wait] : cases) {
    SCOPED_TRACE(fmt::format("last online {}, clock {}", lastOnline, clock));
    seededPreferences[std::string(KeyUtils::TIME_DATA)] =
        fmt::format(R"({{"0":{}}})", ParseLocalTime(lastOnline));
    options.now = ParseLocalTime(clock);
    Start();
    Tap("daily_reward");
    EXPECT_TRUE(TextOf("Cell 1/time_bar_view").starts_with(wait)) << Screen();
    Tap("close_btn");
    Tap("daily_quest");
    EXPECT_TRUE(TextOf("quest_info/time_bar").starts_with(wait)) << Screen();
    Quit();
  }
}

TEST_F(ClockTest, UnderAClockTurnedBackTheCountdownGoesOnAcrossStartsAndTheDayTurnsAtItsEnd) {
  const int64_t turn = ParseLocalTime("2025-04-12T23:59:59");
  seededPreferences[std::string(KeyUtils::TIME_DATA)] =
      fmt::format(R"({{"0":{}}})", ParseLocalTime("2025-04-12T23:59:30"));
  // The clock reads 10 April 23:59:14, two days and 16 seconds before the saved time. That is less
  // than a week, so the saved time stands and the countdown starts from 2 days and 45 seconds.
  options.now = turn - 2 * kDay - 45;
  Start();
  Tap("daily_reward");
  EXPECT_TRUE(TextOf("Cell 1/time_bar_view").starts_with("2 day 00:00:4")) << Screen();
  // The date is right again but the turn is still less than 45 seconds off, so the countdown must
  // have lost its two days and nothing else.
  Restart(2 * kDay);
  Tap("daily_reward");
  EXPECT_TRUE(TextOf("Cell 1/time_bar_view").starts_with("00:00:")) << Screen();
  EXPECT_FALSE(CanReach("Cell 1/claim_btn"));

  Until(45, "the next day",
        [] { return LoadResourceController::GetDailyReward()->dataGroups[1].IsReceivable(); });
  // Guards against a turn that waits for a later time save: the card must open within a second of
  // the countdown's end.
  EXPECT_LE(TimeManager::Ins()->GetCurrentTime(), turn + 1) << "the day turns as the countdown ends";
  Wait(2);  // The menu loads again at 23:59:59, and once more a second later.
  Tap("daily_reward");
  EXPECT_TRUE(CanReach("Cell 1/claim_btn")) << Screen();
  EXPECT_TRUE(TextOf("Cell 2/time_bar_view").starts_with("23:59:5")) << Screen();
}

TEST_F(ClockTest, TheClockTurnsTheDayOnceAndEveryCountdownOnScreenFollows) {
  // Leaves 39 seconds to the turn, enough to claim day 1 and set up the countdowns before it.
  options.now = ParseLocalTime("2025-03-12T23:59:20");
  Start();
  ClaimTheDay(1);
  // The calendar's day as each countdown hears of the turn.
  std::vector<int> daysHeard;
  const auto heard = [&daysHeard] {
    daysHeard.push_back(DataPlayer::GetModule<PlayerDailyReward>().GetCurrentDay());
  };
  // Two more countdowns beside those of the panels, each with its own callback, to show that
  // several of them ending together turn one day only.
  Instantiate<TimeBarView>(*LoadResourceController::GetTimeBarView()).SetTimeADay(heard);
  Wait(0.5f);  // So that the seconds of the two fall apart.
  Instantiate<TimeBarView>(*LoadResourceController::GetTimeBarView()).SetTimeADay(heard);
  Tap("daily_quest");
  EXPECT_TRUE(TextOf("quest_info/time_bar").starts_with("00:00:")) << Screen();

  Until(40, "the next day", [] { return LastOnline() >= ParseLocalTime("2025-03-12T23:59:59"); });
  // Both hear day 2. A 1 would mean that a callback ran before the calendar moved on, and a 3 that
  // each countdown had turned the day itself.
  EXPECT_THAT(daysHeard, testing::ElementsAre(2, 2));
  Wait(3);  // The menu loads again at 23:59:59, and once more a second later.
  EXPECT_EQ(DataPlayer::GetModule<PlayerDailyReward>().GetCurrentDay(), 2);
  EXPECT_EQ(daysHeard.size(), 2U);
  EXPECT_EQ(Claimable(), std::pair(true, true));
  Tap("daily_reward");
  EXPECT_TRUE(TextOf("Cell 2/time_bar_view").starts_with("23:59:5")) << Screen();
  Tap("close_btn");
  Tap("daily_quest");
  EXPECT_TRUE(TextOf("quest_info/time_bar").starts_with("23:59:5")) << Screen();
}

TEST_F(ClockTest, APanelOpenWhileTheTimeIsFetchedShowsTheDayThatTheFetchTurned) {
  const HttpsLoopback https;
  constexpr const char* kDate = "Thu, 13 Mar 2025 12:00:00 GMT";
  // Written by the test and read on the server's thread, hence atomic.
  std::atomic<bool> answer = false;
  const LoopbackServer server = https.Serve([&answer](httplib::Server& routes) {
    routes.Get("/", [&answer](const httplib::Request&, httplib::Response& response) {
      // Holds the reply back until the test asks for it, but for ten seconds at most (1000 waits
      // of 10 ms), so that a test that fails early does not leave the handler waiting.
      for (int waited = 0; !answer && waited < 1000; ++waited) std::this_thread::sleep_for(10ms);
      response.set_header("Date", kDate);
      response.set_header("Connection", "close");
    });
  });
  const int64_t served = TimeUtils::TotalSecondTimeStamp(*TimeUtils::ParseHttpDate(kDate));
  // First a day of play under a set clock, one day before the date that the server will give. Its
  // preferences then seed both cases.
  options.now = served - kDay;
  Start();
  ClaimTheDay(1);
  const Preferences::Values yesterday = Prefs().All();
  const std::string loginClaim = QuestButton(LoginQuest());
  Quit();

  // Worked out and not written down, as the turn depends on the local time zone. Where that is
  // UTC, 12:00:00 to 23:59:59 is 11:59:59, and the seven characters compared below are `11:59:5`.
  const std::string wait = TimeUtils::ToTimeSpanString(TimeUtils::NextDayTurn(served) - served);
  // In the calendar the new day turns the waiting card into a claim, so the countdown moves on
  // from `Cell 1` to `Cell 2`. The quest panel has one countdown for both states.
  const struct {
    const char* panel;
    const char* list;
    std::string claim;    ///< What the new day brings.
    const char* waiting;  ///< The countdown before the time is known, and after.
    const char* counting;
  } cases[] = {
      {"daily_reward", "day_list", "Cell 1/claim_btn", "Cell 1/time_bar_view", "Cell 2/time_bar_view"},
      {"daily_quest", "quest_list", loginClaim, "quest_info/time_bar", "quest_info/time_bar"}};
  for (const auto& [panel, list, claim, waiting, counting] : cases) {
    SCOPED_TRACE(panel);
    seededPreferences = yesterday;
    // With no clock set and the network allowed, the time can come only from the server, which is
    // still holding its reply when the panel opens.
    options.now.reset();
    options.offline = false;
    options.timeUrls = {HttpsLoopback::Url(server)};
    options.caBundle = https.Bundle();
    answer = false;
    Start();
    Tap(panel);
    EXPECT_EQ(TextOf(waiting), "--:--:--");
    EXPECT_FALSE(CanReach(claim));

    answer = true;
    Until(10, "the time", [] { return TimeManager::IsTimeKnown(); });
    Wait(1);
    ScrollTo(list, claim);
    EXPECT_TRUE(CanReach(claim)) << Screen();
    EXPECT_TRUE(TextOf(counting).starts_with(wait.substr(0, 7))) << Screen();
    Quit();
  }
}

TEST_F(ClockTest, TheTimeComesOverHttpsFromATrustedServerOnly) {
  const HttpsLoopback https;
  constexpr const char* kDate = "Wed, 12 Mar 2025 12:00:00 GMT";
  const LoopbackServer server = https.Serve([=](httplib::Server& routes) {
    routes.Get("/", [=](const httplib::Request&, httplib::Response& response) {
      response.set_header("Date", kDate);
      response.set_header("Connection", "close");
    });
  });
  options.now.reset();
  options.offline = false;
  options.timeUrls = {HttpsLoopback::Url(server)};
  const int64_t served = TimeUtils::TotalSecondTimeStamp(*TimeUtils::ParseHttpDate(kDate));

  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "the authority named" : "the system's authorities");
    // An empty path names no authority, which leaves the system's own, and these do not know the
    // loopback server's certificate.
    options.caBundle = named ? https.Bundle() : std::filesystem::path();
    Start();
    Wait(2);
    const int64_t now = TimeManager::Ins()->GetCurrentTime();
    if (named) {
      EXPECT_GE(now, served);
      // The clock has run on since the reply, so the reading may be later than the date served by
      // the two seconds waited and some slack.
      EXPECT_LE(now, served + 5);
    } else {
      // -1 is the reading while no time is known.
      EXPECT_EQ(now, -1);
    }
    // Either way the game plays on.
    Tap("daily_reward");
    EXPECT_TRUE(CanReach("Cell 0/claim_btn"));
    Quit();
  }
}

}  // namespace
}  // namespace mergehold
