/*
 * Plays the recruiting of a hero from the search through paid research to its success or failure,
 * under rules that the fixture writes before the boot. Time passes by waiting in the running game,
 * by restarting some seconds later, or by changing the clock for the next start. The later
 * scenarios turn that clock ahead and back or take it away, and one has a local server deliver the
 * time. The last test checks the limits of the boosts directly in ResearchRules.
 */
#include <future>

#include "engine/assets/asset_store.h"
#include "engine/assets/scenes.h"
#include "game/clock/time_manager.h"
#include "game/player/player_recruit_hero.h"
#include "game/player/research_rules.h"
#include "support/loopback_server.h"
#include "support/menu_tab_test.h"

namespace mergehold {
namespace {

/// Every hero takes two minutes and never joins, unless boosts are bought: half the time for 100 coins, and
/// certain success for 1000.
class Recruit : public MenuTabTest {
 protected:
  Recruit() : MenuTabTest("home_main/recruit") {
    beforeBoot = [] {
      // The first choice of each boost gains nothing and costs 10 and 20, so plain research costs
      // 30 coins. The second choices cost 100 and 1000; the 120 points bought there stop at the
      // limit of 100.
      Assets().Define("Collection/recruit_hero/recruit_config", R"({"dataGroups": {
          "timeRates": [0, 50], "buyTimes": [10, 100], "upgradeRates": [0, 120], "buyRates": [20, 1000],
          "timeMax": -3600, "upgradeMax": 100}})");
      std::string rows;
      // Every hero gets the same row, so the scenarios hold for whichever one the search finds.
      for (int id = CharacterId::kFirstHero; id <= CharacterId::kLastHero; ++id) {
        // The first placeholder is the comma between rows, empty for the first; doubled braces
        // print as single ones.
        rows += fmt::format(R"({}{{"id": {}, "time": 120, "rateSuccess": 0}})", rows.empty() ? "" : ",", id);
      }
      Assets().Define("Collection/recruit_hero/recruit_character", R"({"dataGroups": [)" + rows + "]}");
    };
  }

  static PlayerRecruitHero& Search() { return DataPlayer::GetModule<PlayerRecruitHero>(); }
  // Counts 0 for a hero not yet in the roster, so "one more copy" holds for a new hero as well as
  // for a known one.
  static int64_t Copies(int id) {
    const CharacterPtr hero = Roster().GetCharacterWithId(id);
    return hero ? hero->number : 0;
  }

  // Coins are taken only at the second press; answering no leaves them as they were.
  void Begin() {
    Press("research_btn");
    Press("yes_btn");
  }
};

TEST_F(Recruit, GoesFromSearchToRosterAcrossRestarts) {
  SetCoins(5000);
  OpenTab();
  Press("find_btn");
  const int hero = Search().GetIdHero();
  const int64_t copies = Copies(hero);

  RestartInTab();
  Expect("00:02:00");
  Press("time_boost_1");
  Press("rate_boost_1");
  Expect("00:01:00");
  Expect("100 % success");
  Begin();
  // 5000 less 100 for the time and 1000 for the chance.
  EXPECT_EQ(Coins(), 3900);
  EXPECT_FALSE(CanReach("research_btn"));

  RestartInTab(20);
  // Twenty of the 60 seconds have passed. Matching only the tens allows for the seconds that the
  // start itself takes.
  Expect("00:00:3");
  // A choice pressed during the research must not replace the one paid for.
  ClickAt(PointOn("rate_boost_0"));
  Expect("100 % success");
  EXPECT_NO_THROW(Find("rate_boost_1/icon_tick"));
  UntilReachable(40, "success_btn");

  // The success waits through one restart to be claimed; the next shows that it was paid out once
  // and the search is free again.
  RestartInTab();
  Press("success_btn");
  RestartInTab();
  EXPECT_TRUE(CanReach("find_btn"));
  EXPECT_EQ(Copies(hero), copies + 1);
  EXPECT_EQ(Coins(), 3900);
}

TEST_F(Recruit, AShortfallOrANoChangesNothing) {
  SetCoins(29);
  OpenTab();
  Press("find_btn");
  Press("research_btn");
  ExpectShortfall(1);
  EXPECT_FALSE(CanReach("yes_btn"));

  SetCoins(30);
  Press("research_btn");
  Press("no_btn");
  Restart();
  EXPECT_EQ(Search().GetRecruitType(), RecruitType::IsFindable);
  EXPECT_EQ(Coins(), 30);
}

TEST_F(Recruit, LeavingTheSceneDoesNotEndTheResearchButTimeAwayDoes) {
  SetCoins(30);
  OpenTab();
  Press("find_btn");
  const int hero = Search().GetIdHero();
  const int64_t copies = Copies(hero);
  Begin();

  Scenes::Current().Load("UIScene");
  Wait(5);
  OpenTab();
  EXPECT_EQ(Search().GetRecruitType(), RecruitType::IsResearching);

  // The whole two minutes pass while the game is closed. With no chance bought, the research can
  // only fail.
  RestartInTab(120);
  EXPECT_FALSE(CanReach("success_btn"));
  Press("fail_btn");
  Restart();
  EXPECT_EQ(Search().GetRecruitType(), RecruitType::None);
  EXPECT_EQ(Copies(hero), copies);
}

TEST_F(Recruit, ACountdownThatTheClockOvertookLeavesTheNextSearchAlone) {
  SetCoins(30);
  OpenTab();
  Press("find_btn");
  Begin();
  Press("home_main/world");
  // Moves the start back by the full length, so the research is over by the clock while the
  // countdown begun with it would still have most of its time to run.
  Search().SetLastTime(Search().GetLastTime() - 120);
  OpenTab();
  Press("fail_btn");
  Press("find_btn");
  // Outlasts the old countdown, which would otherwise end during the new search.
  Wait(125);
  Expect("00:02:00");
  EXPECT_EQ(Search().GetRecruitType(), RecruitType::IsFindable);
}

TEST_F(Recruit, AResearchBegunUnderAClockYearsAheadEndsWithinItsBoughtLength) {
  // The time waited under the wrong clock is lost; the time boost bought there is not.
  const std::tuple<const char*, int64_t, const char*> cases[] = {{"time_boost_0", 120, "00:01:5"},
                                                                 {"time_boost_1", 60, "00:00:5"}};
  for (const auto& [boost, length, shown] : cases) {
    SCOPED_TRACE(boost);
    SetCoins(5000);
    options.now = ParseLocalTime("2100-01-01T10:00:00");
    RestartInTab();
    Press("find_btn");
    Press(boost);
    Begin();
    // The start now lies decades in the future. The countdown must begin again at the bought
    // length, 120 or 60 seconds, and not wait for that year.
    options.now = ParseLocalTime(kNoon);
    RestartInTab();
    Expect(shown);
    RestartInTab(length - 10);
    EXPECT_FALSE(CanReach("fail_btn"));
    UntilReachable(11, "fail_btn");
    Press("fail_btn");
  }
}

TEST_F(Recruit, AClockTurnedBackAndForthAgainEndsNoResearchEarly) {
  // Were the research taken as begun at the earlier clock, it would be over once the clock came forward.
  SetCoins(5000);
  OpenTab();
  Press("find_btn");
  Press("time_boost_1");
  Begin();
  RestartInTab(-TimeUtils::GetTimeADay());
  EXPECT_FALSE(CanReach("fail_btn"));
  // A day back and a day and 20 seconds forward leave 20 of the 60 seconds used, so about 40
  // remain.
  RestartInTab(TimeUtils::GetTimeADay() + 20);
  EXPECT_FALSE(CanReach("fail_btn"));
  UntilReachable(40, "fail_btn");
}

TEST_F(Recruit, ResearchWaitsForTheClockAndIsTimedFromItsArrival) {
  SetCoins(30);
  OpenTab();
  Press("find_btn");
  // Without a clock the offer can be seen, but research cannot be confirmed.
  options.now.reset();
  RestartInTab();
  Press("research_btn");
  EXPECT_FALSE(CanReach("yes_btn"));

  // A day after the last run wherever the device is, and only once the offer is on the screen.
  std::promise<void> answer;
  // The server holds its reply until the promise is kept, so the offer is on the screen before the
  // time arrives. The future is shared because each request waits on it, and the wait is bounded
  // so that a test that stops early does not block the handler for good.
  const LoopbackServer clock([answered = answer.get_future().share()](httplib::Server& routes) {
    routes.Get("/", [answered](const httplib::Request&, httplib::Response& response) {
      answered.wait_for(std::chrono::seconds(10));
      response.set_header("Date", "Thu, 13 Mar 2025 12:00:00 GMT");
      response.set_header("Connection", "close");
    });
  });
  options.offline = false;
  options.timeUrls = {fmt::format("http://127.0.0.1:{}/", clock.Port())};
  RestartInTab();
  answer.set_value();
  Until(5, "the clock", [] { return TimeManager::Ins()->check; });
  Begin();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Search().GetRecruitType(), RecruitType::IsResearching);
  // The start must be taken from the clock that has just arrived, hence within ten seconds of it.
  EXPECT_GT(Search().GetLastTime(), TimeManager::Ins()->GetCurrentTime() - 10);
  Wait(2);
  Expect("00:01:5");
}

TEST(ResearchRules, BoostsStopAtTheirLimits) {
  // A time of 4000 would halve to 2000, but near the limit of 3600 it saves only 440, and 3635
  // saves nothing. Chances add up to the room under the limit: 20 + 40 on a base of 30 gives 50,
  // as 80 is the most.
  const RecruitHeroData boosts{.timeMax = 3600, .upgradeMax = 80};
  const std::tuple<int64_t, float, int64_t> times[] = {
      {7200, 50, 3600}, {3600, 50, 0}, {4000, 50, 440}, {3635, 50, 0}};
  for (const auto& [time, rate, saved] : times) {
    EXPECT_EQ((ResearchRules{boosts, {.time = time}}.SecondsSaved(rate)), saved) << time;
  }
  const std::tuple<int, int, int> chances[] = {{60, 0, 50}, {20, 0, 20}, {20, 25, 45}, {20, 40, 50}};
  for (const auto& [rate, bought, points] : chances) {
    EXPECT_EQ((ResearchRules{boosts, {.rateSuccess = 30}}.GetRateSuccess(rate, bought)), points);
  }
}

}  // namespace
}  // namespace mergehold
