#include "game/clock/time_manager.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "game/player/player_money.h"
#include "game/player/player_time.h"
#include "scenarios/daily/menu_test.h"
#include "support/https_loopback.h"

namespace mergehold {
namespace {

constexpr int64_t kDay = TimeUtils::GetTimeADay();

class ClockTest : public MenuTest {
 protected:
  static const DailyQuestData& LoginQuest() {
    const auto& quests = LoadResourceController::GetDailyQuestCollection()->dataGroups;
    return *std::ranges::find(quests, QuestType::LOGIN, &DailyQuestData::type);
  }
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
  const Holdings paid = Owned();
  const int64_t lastOnline = DataPlayer::GetModule<PlayerTime>().GetLastTimeOnline();

  // Each turn is the day before and then the same date again: the second start must not see a new day.
  for (int turn = 0; turn < 5; ++turn) {
    Restart(-kDay);
    Wait(11);  // The running clock saves the time every ten seconds.
    EXPECT_EQ(DataPlayer::GetModule<PlayerTime>().GetLastTimeOnline(), lastOnline);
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
  EXPECT_EQ(LastOnline(), *options.now);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "2100-01-01 10:00")) << "the reading that was dropped";
  EXPECT_EQ(Owned(), paid) << "the jump back pays nothing";
  EXPECT_EQ(Claimable(), std::pair(false, false));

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
  const Case cases[] = {{std::nullopt, false}, {kDay, false}, {7 * kDay, false}, {7 * kDay + 1, true}};
  for (const auto& [back, taken] : cases) {
    SCOPED_TRACE(back ? fmt::format("{} s back", *back) : "offline");
    Quit();
    seededPreferences[std::string(KeyUtils::TIME_DATA)] = fmt::format(R"({{"0":{}}})", last);
    options.now = back ? std::optional(last - *back) : std::nullopt;
    Start();
    EXPECT_EQ(LastOnline(), taken ? *options.now : last);
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), taken ? 1 : 0);
    Wait(11);  // Past a time save of the running clock.
    EXPECT_EQ(LastOnline() == last, !taken);
    EXPECT_EQ(Owned(), paid);
    EXPECT_EQ(Claimable(), std::pair(false, false));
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
    options.caBundle = named ? https.Bundle() : std::filesystem::path();
    Start();
    Wait(2);
    const int64_t now = TimeManager::Ins()->GetCurrentTime();
    if (named) {
      EXPECT_GE(now, served);
      EXPECT_LE(now, served + 5);
    } else {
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
