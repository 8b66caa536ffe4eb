// What the player is told while the game cannot save.
#include <gmock/gmock.h>

#include "battle/characters/enemy.h"
#include "battle/flow/game_play_controller.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_money.h"
#include "scenarios/daily/menu_test.h"
#include "scenarios/daily/notice_cover.h"
#include "support/failing_disk.h"

namespace mergehold {
namespace {

// Stands beside each reason in English, so it tells whether the notice is up. In another language
// it is gone even while the notice stays.
constexpr const char* kAdvice = "The game keeps trying";

/// A base of its own, so that it outlives the game, which closes its save only when the test ends.
struct OnAFailingDisk {
  FailingDisk disk;
};

// The disk's base comes first because bases are destroyed in reverse order, which makes the disk
// the last to go.
class SaveNotice : public OnAFailingDisk, public MenuTest {
 protected:
  static int64_t Coins() { return DataPlayer::GetModule<PlayerMoney>().GetMoney(MoneyType::Coin).number; }

  /// The coins of the first day's card.
  static int64_t FirstDayCoins() {
    int64_t coins = 0;
    for (const Reward& reward : LoadResourceController::GetDailyReward()->dataGroups.front().rewards) {
      // Other kinds of reward and other currencies are skipped; two coin entries of 100 and 50
      // would give 150.
      if (reward.resType == ResourceType::MoneyType && reward.resId == MoneyType::Coin)
        coins += reward.resNumber;
    }
    return coins;
  }

  // Makes a change worth saving and closes both dialogs again, so the caller goes on from the bare
  // menu. With the disk already failing, this is the claim that cannot be written.
  void ClaimTheFirstDay() {
    Tap("daily_reward");
    Tap("Cell 0/claim_btn");
    Tap("close_rewards");
    Tap("close_btn");
  }

  /// The names of the controls and titles where the notice lies.
  std::vector<std::string> UnderTheNotice() const { return CoveredBy(Find("save_notice/notice")); }

  /// The save failed once, when the problem began, and says so in the log.
  void TakeTheLoggedFailure() {
    // Exactly one error is allowed, so a line logged at every retry would fail here.
    EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Trying again")));
  }
};

struct Failure {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits or underscores.
  const char* name;
  FailingDisk::Fault fault;
  const char* reason;
};

// Without this, GoogleTest would print the parameter as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class EachFailure : public SaveNotice, public testing::WithParamInterface<Failure> {};

TEST_P(EachFailure, SaysWhyUntilTheClaimIsSavedAndTheCoinsAreKept) {
  Start();
  // Taken before the claim. The coin bar must show this sum while it is unsaved, and the wallet
  // must hold it after the restart.
  const int64_t coins = Coins() + FirstDayCoins();
  EXPECT_FALSE(Shows(kAdvice));
  disk.Fail(GetParam().fault);
  ClaimTheFirstDay();
  Expect(GetParam().reason);
  Expect(kAdvice);
  EXPECT_EQ(TextOf("coin_bar"), UtilityManager::FormatNumber(coins));
  EXPECT_THAT(UnderTheNotice(), testing::IsEmpty());
  TakeTheLoggedFailure();

  disk.Heal();
  // One step is enough for the waiting save to be written. The claim is not repeated, so the coins
  // found after the restart can only come from that write.
  Step();
  EXPECT_FALSE(Shows(kAdvice));
  EXPECT_FALSE(Shows(GetParam().reason));
  Restart();
  EXPECT_EQ(Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(
    OnADisk, EachFailure,
    testing::Values(Failure{"Full", FailingDisk::Fault::Full, "Can't save: the disk is full"},
                    Failure{"ReadOnly", FailingDisk::Fault::ReadOnly,
                            "Can't save: writing the save file is not allowed"},
                    Failure{"Broken", FailingDisk::Fault::Broken, "Can't save: the disk reports an error"}),
    [](const auto& test) { return test.param.name; });

TEST_F(SaveNotice, FollowsALanguageChosenMeanwhileIntoTheBattle) {
  constexpr const char* kDiskFull = "セーブできません：ディスクの空きがありません";
  Start();
  disk.Fail(FailingDisk::Fault::Full);
  ClaimTheFirstDay();
  Expect(kAdvice);

  Tap("setting");
  Tap("language_btn");
  // Cells are numbered by the enum's value, not by the place in kSheetLanguages.
  const std::string cell = fmt::format("language_list/Cell {}", static_cast<int>(SystemLanguage::Japanese));
  // The qualifier is needed: a plain ScrollTo would mean MenuTest's, which drags in steps of 40
  // and gives up after 50.
  Driver::ScrollTo("language_list", cell);
  Tap(cell);
  UntilReachable(10, "play_campaign_button");
  Expect(kDiskFull);
  // The English line must be gone, which shows that the notice already on screen was translated
  // too.
  EXPECT_FALSE(Shows(kAdvice));

  Tap("play_campaign_button");
  Tap("fight_button");
  UntilReachable(10, "roll_btn");
  Expect(kDiskFull);
  // Still a single error, although the language and the scene have changed since the disk failed.
  TakeTheLoggedFailure();

  disk.Heal();
  Step();
  EXPECT_FALSE(Shows(kDiskFull));
}

TEST_F(SaveNotice, LiesOverNoControlOrTitleOfTheMenusTheirDialogsOrTheBattle) {
  Start();
  disk.Fail(FailingDisk::Fault::Full);
  ClaimTheFirstDay();
  // The disk has to keep failing through the whole walk, because CoveredBy also returns an empty
  // list for a hidden notice.
  for (const char* tab : {"shop", "inventory", "recruit", "world"}) {
    Tap(fmt::format("home_main/{}", tab));
    EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << tab;
  }
  for (const char* opener :
       {"daily_reward", "daily_quest", "free_gift", "on_click_setting", "select_map_btn"}) {
    Tap(opener);
    EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << opener;
    Tap("close_btn");
  }
  Tap("button_chest");
  EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << "chest preview";
  Tap("close_rewards");
  Tap("play_campaign_button");
  EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << "line-up";
  Tap("fight_button");
  UntilReachable(10, "roll_btn");
  EXPECT_THAT(UnderTheNotice(), testing::IsEmpty());
  Tap("back_btn");
  EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << "leave the battle?";
  // Declines to leave, so that the battle goes on to its first round and its end.
  Tap("no_btn");
  Until(30, "the first round", [] { return GamePlayController::instance()->isStartGame; });
  EXPECT_THAT(UnderTheNotice(), testing::IsEmpty());
  // The condition does the fighting: each time it is asked, it strikes every listed enemy for all
  // its remaining health, so those that join later fall as well.
  Until(600, "the end of the battle", [] {
    for (const Handle<Enemy>& enemy : GamePlayController::instance()->enemyList)
      enemy->TakeDame(enemy->GetHp());
    return GamePlayController::instance()->fightFinish;
  });
  Until(3, "Victory");
  Wait(1);
  EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << "victory";
  TakeTheLoggedFailure();
  disk.Heal();
  Step();
}

TEST_F(SaveNotice, FitsEveryReasonInEveryLanguage) {
  Start();
  for (const auto fault :
       {FailingDisk::Fault::Full, FailingDisk::Fault::ReadOnly, FailingDisk::Fault::Broken}) {
    disk.Fail(fault);
    // A new coin gives the game something to write, so each fault is met by a save and brings up
    // its own reason.
    DataPlayer::GetModule<PlayerMoney>().AddOne(MoneyType::Coin, 1);
    Step();
    for (const SystemLanguage language : kSheetLanguages) {
      Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(language));
      Step();
      ExpectFits(Find("save_notice/message_text").Require<Text>());
    }
  }
  disk.Heal();
  Step();
  // Takes the errors without counting them, as three faults followed one another with no healing
  // in between.
  log.Take(LogLevel::Error);
}

}  // namespace
}  // namespace mergehold
