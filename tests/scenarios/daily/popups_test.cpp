/*
 * Opens popups straight from code and checks what each one shows, when it goes and what it leaves
 * behind. A question may answer once, toasts share one timer, and showing rewards must not change
 * what the player owns. The waits lie close to the moment a popup closes, so they have to follow
 * its duration.
 */
#include "engine/ui/image.h"
#include "framework/ui/ui_frame.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_money.h"
#include "scenarios/daily/menu_test.h"
#include "screens/popups/notifications.h"
#include "screens/popups/reward_toast.h"
#include "widgets/confirm_properties.h"

namespace mergehold {
namespace {

using PopupsTest = MenuTest;

TEST_F(PopupsTest, AQuestionIsAnsweredOnce) {
  Start();
  const std::pair<const char*, const char*> cases[] = {
      {"yes_btn", "yes"}, {"no_btn", "no"}, {"close_btn", "no"}};
  for (const auto& [button, expected] : cases) {
    std::string answers;
    const auto question = std::make_shared<ConfirmProperties>(
        "Really?", [&] { answers += "yes"; }, [&] { answers += "no"; });
    // One question object is shown three times. For no_btn the presses are no, yes, no, yet the
    // answers must stay "no": the first press uses up both callbacks.
    for (const char* press : {button, "yes_btn", "no_btn"}) {
      UIFrame::Instance()->ShowPanel(PanelIds::Confirm, question);
      Wait(0.3f);
      Expect("Really?");
      Tap(press);
      EXPECT_FALSE(Shows("Really?"));
    }
    EXPECT_EQ(answers, expected);
  }
}

TEST_F(PopupsTest, ASecondToastClosesWithTheFirstOnesTimer) {
  Start();
  ShowShortNotification("first");
  Wait(0.5f);
  ShowShortNotification("second");
  // Now 0.95 s after the first toast; the next 0.1 s passes its full second, though the second
  // toast is only 0.55 s old.
  Wait(0.45f);
  EXPECT_EQ(TextOf("ui_short_noti"), "second");
  EXPECT_TRUE(CanReach("daily_quest")) << "a toast takes no clicks";
  Wait(0.1f);
  EXPECT_FALSE(Shows("second"));
}

TEST_F(PopupsTest, AShortfallShowsWithItsCurrencyForASecond) {
  Start();
  auto& wallet = DataPlayer::GetModule<PlayerMoney>();
  wallet.SetOne(MoneyType::Gem, 30);
  // 30 gems are held and 100 asked, so the message must name 100 - 30 = 70.
  wallet.IsEnoughMoney(Resource::Money(MoneyType::Gem, 100), true);
  Wait(0.5f);
  Expect("Not enough, you need 70");
  EXPECT_EQ(Find("money_icon").Require<Image>().sprite, LoadResourceController::GetMoneyIcon(MoneyType::Gem));
  Wait(0.6f);
  EXPECT_FALSE(Shows("Not enough"));
}

TEST_F(PopupsTest, TheRewardToastShowsOnlyTheLatestRewardsAndGrantsNothing) {
  Start();
  const Holdings before = Owned();
  // The count shrinks, reaches none and then exceeds all before it, so icons left from an earlier
  // toast would show up.
  for (const int count : {4, 2, 0, 5}) {
    const std::vector<Reward> rewards(count, {ResourceType::MoneyType, MoneyType::Gem, count});
    ShowRewardToast(rewards);
    Wait(2);
    DismissRewards(rewards);
  }
  EXPECT_EQ(Owned(), before);
}

}  // namespace
}  // namespace mergehold
