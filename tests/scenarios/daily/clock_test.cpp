#include "game/clock/time_manager.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "game/player/player_money.h"
#include "game/player/player_time.h"
#include "playtest/temporary_folder.h"
#include "scenarios/daily/menu_test.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"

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

  // Each turn is the day before and then the same date again, which once paid a new day every time.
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

TEST_F(ClockTest, TheTimeComesOverHttpsFromATrustedServerOnly) {
  const TestAuthority authority;
  const TemporaryFolder folder;
  const std::filesystem::path bundle = folder.Path() / "authorities.pem";
  authority.Save(bundle);
  const KeyAndCertificate issued = authority.Issue("127.0.0.1");
  constexpr const char* kDate = "Wed, 12 Mar 2025 12:00:00 GMT";
  const LoopbackServer server(
      std::make_unique<httplib::SSLServer>(issued.certificate.get(), issued.key.get()),
      [=](httplib::Server& routes) {
        routes.Get("/", [=](const httplib::Request&, httplib::Response& response) {
          response.set_header("Date", kDate);
          response.set_header("Connection", "close");
        });
      });
  options.now.reset();
  options.offline = false;
  options.timeUrls = {fmt::format("https://127.0.0.1:{}/", server.Port())};
  const int64_t served = TimeUtils::TotalSecondTimeStamp(*TimeUtils::ParseHttpDate(kDate));

  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "the authority named" : "the system's authorities");
    options.caBundle = named ? bundle : std::filesystem::path();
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
