/*
 * Plays the shop tab through its buttons and checks what it charges, gives and saves. Each test
 * starts with a fixed fortune of gems, and the helpers measure against it or against counts taken
 * beforehand. Many tests restart the game before they check, so that they see what was saved and
 * not what was in memory. Free draws are tested by moving the clock between restarts, and
 * purchases by interrupting them between the store's record, the credit and the write to disk.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/scenes.h"
#include "framework/util/event_dispatcher.h"
#include "game/config/gacha_table.h"
#include "game/config/load_resource_controller.h"
#include "game/config/shop_tables.h"
#include "game/player/player_inventory.h"
#include "game/player/player_recruit_hero.h"
#include "game/player/player_shop.h"
#include "screens/services/iap_manager.h"
#include "standins/test_analytics.h"
#include "standins/test_store.h"
#include "support/failing_disk.h"
#include "support/menu_tab_test.h"
#include "support/shell.h"

namespace mergehold {
namespace {

class Shop : public MenuTabTest {
 protected:
  Shop() : MenuTabTest("home_main/shop") {}

  void SetUp() override {
    MenuTabTest::SetUp();
    OpenTab();
    Wallet().SetOne(MoneyType::Gem, kFortune);
  }

  void PressOnShelf(std::string_view name) {
    ScrollTo("shelves", name);
    Press(name);
  }
  void WatchOpening() { UntilReachable(5, "open_gacha"); }

  // Negative once gems have been bought: one credited pack 2 reads as -GemsIn(2), and a pack
  // credited twice as double that.
  static int64_t Spent() { return kFortune - Wallet().GetMoney(MoneyType::Gem).number; }
  static size_t Items() { return DataPlayer::GetModule<PlayerInventory>().GetItemResources().size(); }
  // Adds up the copies and not the heroes, so a draw of a hero already owned counts too.
  static int64_t HeroCopies() {
    int64_t copies = 0;
    for (const CharacterPtr& hero : Roster().GetAllCharacter()) copies += hero->number;
    return copies;
  }
  // Item and hero draws share this table, and the number in a button's `pack_N` is the row: 0 and
  // 1 are on the item shelf, 2 and 3 on the hero shelf.
  static const GachaData& Pack(int row) {
    return LoadResourceController::GetGachaConfigCollection()->dataGroups[row];
  }
  static int64_t PriceOf(int row) { return Pack(row).consumeGacha.resNumber; }
  static const RawPackInfo& GemPack(int row) {
    return LoadResourceController::GetShopWithType<ShopRawPackCollection>()->dataGroups[row];
  }
  static int64_t GemsIn(int row) { return GemPack(row).rewards.front().resNumber; }
};

TEST_F(Shop, TheFreeDrawIsFreeOnceAndThenEachOpeningIsPaid) {
  const size_t items = Items();
  Press("gacha_shop/pack_0/gacha_free_btn");
  EXPECT_FALSE(CanReach("ui_open_gacha/close_btn")) << "the show cannot be left";
  WatchOpening();
  EXPECT_EQ(Spent(), 0);
  Press("open_gacha");
  WatchOpening();
  Press("ui_open_gacha/close_btn");
  Press("gacha_shop/pack_0/gacha_1_btn");

  // Restarts without waiting for the last opening to play out, so its item and price must be saved
  // from the press on. Three openings, one of them free, cost two prices.
  RestartInTab();
  EXPECT_EQ(Items(), items + 3);
  EXPECT_EQ(Spent(), 2 * PriceOf(0));
  EXPECT_FALSE(CanReach("gacha_shop/pack_0/gacha_free_btn"));
}

TEST_F(Shop, APaidOpeningThatTurnsOutFreeUsesTheFreeDrawUp) {
  Press("gacha_shop/pack_0/gacha_free_btn");
  RestartInTab(Pack(0).timeConfig - 15);
  Press("gacha_shop/pack_0/gacha_1_btn");
  EXPECT_EQ(Spent(), PriceOf(0));
  Wait(15);
  // The 15 seconds that were missing have passed while the show was open, so this press is free
  // and the total stays at one price. It also uses the draw up, which is why the next press is
  // charged.
  Press("open_gacha");
  EXPECT_EQ(Spent(), PriceOf(0));
  WatchOpening();
  Press("open_gacha");
  EXPECT_EQ(Spent(), 2 * PriceOf(0));
}

TEST_F(Shop, TheCountdownEndsInTheFreeButtonAndNeedsAClock) {
  Press("gacha_shop/pack_0/gacha_free_btn");
  RestartInTab(Pack(0).timeConfig - 10);
  // The last digit is left open, so the exact second at which the tab comes up does not matter.
  Expect("00:00:0");
  UntilReachable(11, "gacha_shop/pack_0/gacha_free_btn");

  options.now.reset();
  RestartInTab();
  EXPECT_FALSE(CanReach("gacha_free_btn"));
  EXPECT_TRUE(CanReach("gacha_shop/pack_0/gacha_1_btn"));
}

TEST_F(Shop, AFreeDrawTakenUnderAClockYearsAheadComesBackWithinItsLength) {
  options.now = ParseLocalTime("2100-01-01T10:00:00");
  RestartInTab();
  Press("gacha_shop/pack_0/gacha_free_btn");
  options.now = ParseLocalTime(kNoon);
  RestartInTab();
  // The restart before this one lets the game meet the earlier clock. This one lands ten seconds
  // short of a full length after it, so the button must still be missing and then appear within 11
  // seconds.
  RestartInTab(Pack(0).timeConfig - 10);
  EXPECT_FALSE(CanReach("gacha_shop/pack_0/gacha_free_btn"));
  UntilReachable(11, "gacha_shop/pack_0/gacha_free_btn");
}

TEST_F(Shop, AClockTurnedBackAndForthAgainBringsNoFreeDrawEarly) {
  // Were the draw taken as made at the earlier clock, each turn would give one more.
  Press("gacha_shop/pack_0/gacha_free_btn");
  // With L as the length of the wait, the clock goes to L before the draw and then to an hour
  // after it. A draw moved to the earlier clock would look L + 3600 seconds old by then. The
  // restart after the loop brings the sum to exactly L, when the draw is due.
  for (const int64_t away : {-Pack(0).timeConfig, Pack(0).timeConfig + 3'600}) {
    RestartInTab(away);
    EXPECT_FALSE(CanReach("gacha_shop/pack_0/gacha_free_btn")) << away;
  }
  RestartInTab(Pack(0).timeConfig - 3'600);
  EXPECT_TRUE(CanReach("gacha_shop/pack_0/gacha_free_btn"));
}

TEST_F(Shop, AClockBefore1970IsNoClockAndGivesNoFreeDraws) {
  options.now = ParseLocalTime("1969-12-31T12:00:00");
  RestartInTab();
  EXPECT_FALSE(CanReach("gacha_shop/pack_0/gacha_free_btn"));
  Press("gacha_shop/pack_0/gacha_1_btn");
  WatchOpening();
  // The button inside the show must not find a free draw either, so both openings are charged.
  Press("open_gacha");
  EXPECT_EQ(Spent(), 2 * PriceOf(0));
}

TEST_F(Shop, PlayingIntoTheYear10000WritesNothingThatTheNextStartSetsAside) {
  const char* kItemDraw = "gacha_shop/pack_0/gacha_free_btn";
  const char* kHeroDraw = "gacha_hero_shop/pack_2/gacha_free_btn";
  options.now = ParseLocalTime("9999-12-31T23:59:50");
  RestartInTab();
  PressOnShelf(kItemDraw);
  WatchOpening();
  Press("open_gacha");
  Press("ui_open_gacha/close_btn");
  Wait(15);
  // The clock has passed the last second that a record holds, and is no clock from then on.
  EXPECT_TRUE(log.Has(LogLevel::Warning, "year 9999"));
  // Leaves the tab and comes back while the clock is past its range, so the shelves are checked on
  // a fresh visit.
  Press("home_main/world");
  Press("home_main/shop");
  ScrollTo("shelves", "gacha_hero_shop/pack_3/gacha_1_btn");
  EXPECT_TRUE(CanReach("gacha_hero_shop/pack_2/gacha_1_btn"));
  EXPECT_FALSE(CanReach(kHeroDraw));
  Press("home_main/recruit");
  // Starts a search for a hero without a usable clock. The hero found must be the same after the
  // restart, which shows that this record was read back too.
  Press("find_btn");
  const int hero = DataPlayer::GetModule<PlayerRecruitHero>().GetIdHero();
  Wait(40);

  Restart();
  // Gathers the keys and not just their count, so that a failure names the parts that were set
  // aside.
  std::vector<std::string> setAside;
  for (const SetAsidePart& part : Prefs().SetAsideParts()) setAside.push_back(part.key);
  EXPECT_EQ(setAside, std::vector<std::string>());
  EXPECT_EQ(DataPlayer::GetModule<PlayerRecruitHero>().GetIdHero(), hero);
  options.now = ParseLocalTime("9999-12-31T23:59:50");
  RestartInTab();
  ScrollTo("shelves", "gacha_shop/pack_0/gacha_1_btn");
  EXPECT_FALSE(CanReach(kItemDraw)) << "the draw is still used";
  // Nobody took the hero draw. Its button was missing only for want of a clock, so it is back as
  // soon as the clock is in range.
  ScrollTo("shelves", kHeroDraw);
  EXPECT_TRUE(CanReach(kHeroDraw));
}

TEST_F(Shop, TenDrawsGiveTenForOnePriceAndAreReported) {
  const size_t items = Items();
  const int64_t copies = HeroCopies();
  for (const char* button : {"gacha_shop/pack_1/gacha_1_btn", "gacha_hero_shop/pack_3/gacha_1_btn"}) {
    Press(button);
    WatchOpening();
    const auto& cards = Find("center_pos").Children();
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_NEAR(Length(cards[8]->Position() - cards[0]->Position() - Vec3(-4, -2.5f, 0)), 0, 1e-3);
    Press("ui_open_gacha/close_btn");
  }
  RestartInTab();
  EXPECT_EQ(Items(), items + 10);
  EXPECT_EQ(HeroCopies(), copies + 10);
  EXPECT_EQ(Spent(), PriceOf(1) + PriceOf(3));
  EXPECT_THAT(ReadTextFile(options.saveFile.parent_path() / kAnalyticsFileName),
              testing::AllOf(testing::HasSubstr("GachaI tem"), testing::HasSubstr("Gacha Hero")));
}

TEST_F(Shop, TooFewGemsShowTheShortfallAndChangeNothing) {
  Press("gacha_shop/pack_0/gacha_free_btn");
  WatchOpening();
  // Set only once the show is open, so that the button inside it is tried with too few gems as
  // well as those on the shelf.
  Wallet().SetOne(MoneyType::Gem, 1);
  const size_t items = Items();
  Press("open_gacha");
  ExpectShortfall(PriceOf(0) - 1);
  Press("ui_open_gacha/close_btn");
  for (int row : {0, 1}) {
    Wait(1);
    Press(fmt::format("gacha_shop/pack_{}/gacha_1_btn", row));
    ExpectShortfall(PriceOf(row) - 1);
  }
  EXPECT_EQ(Items(), items);
  // Nothing was spent here: the balance was set to 1 by hand, and an untouched 1 reads as kFortune
  // - 1.
  EXPECT_EQ(Spent(), kFortune - 1);
}

TEST_F(Shop, ACancelledPurchaseGivesNothingAndABoughtOneItsPack) {
  PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
  Press("cancel_btn");
  EXPECT_EQ(Spent(), 0);
  PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
  Press("buy_btn");
  Press("close_rewards");
  EXPECT_EQ(Spent(), -GemsIn(2));

  const int64_t coins = Coins();
  PressOnShelf("bundle_shop/pack_0/purchase_btn");
  Press("buy_btn");
  // The list of rewards is left open, so the bundle has to be saved without the player closing it.
  RestartInTab();
  EXPECT_GT(Coins(), coins);
  EXPECT_EQ(DataPlayer::GetModule<PlayerShop>().GetBoughtCount(ShopEnum::BUNDLE, 0), 1);
  EXPECT_EQ(TextOf("raw_pack_shop/pack_2/bought_count_txt"), "1");
}

TEST_F(Shop, APurchaseThatCompletesAfterTheShopIsGoneIsCredited) {
  PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
  // The store's question stays open while the scene is loaded anew, so the answer comes when the
  // shop that asked is gone.
  Scenes::Current().Load("UIScene");
  Wait(1);
  Press("buy_btn");
  EXPECT_EQ(Spent(), -GemsIn(2));
}

TEST_F(Shop, AKillAfterAPurchaseIsCreditedLeavesItCreditedOnce) {
  const std::string pending = kUnconsumedPurchasePrefix + GemPack(2).packnameIap;
  // The game quits before the fork, so that the child starts its own on the save and the parent
  // does not hold one at the same time.
  Quit();
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    Guarded([&] {
      StartIn("UIScene");
      OpenTab();
      PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
      // In the step of the purchase, once it is credited, before the step's changes are committed.
      Runtime::At(Phase::SceneSwitch).Connect(&Runtime::Current(), [] {
        // The handler runs in every step and strikes in the first one that sees the credit.
        // SIGKILL cannot be caught, so no cleanup gets to write anything.
        if (Spent() != 0) raise(SIGKILL);
      });
      Press("buy_btn");
    });
    // Reached only if the kill never came. It ends the child without running the parent's
    // remaining tests, and the plain exit status then fails the WIFSIGNALED check.
    _exit(1);
  }
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;

  StartIn("UIScene");
  EXPECT_EQ(Spent(), -GemsIn(2));
  EXPECT_FALSE(Prefs().Has(pending)) << "the store still has it to deliver";
  // A second start would show a delivery that was repeated, as the gems would then come to twice
  // the pack.
  RestartInTab();
  EXPECT_EQ(Spent(), -GemsIn(2));
}

TEST_F(Shop, APurchaseThatTheStoreDeliversAgainAfterOthersIsCreditedOnce) {
  // More than one, so that the purchase delivered again is the oldest: a record of only the latest
  // would not recognise it.
  constexpr int kPurchases = 3;
  for (int purchase = 0; purchase < kPurchases; ++purchase) {
    PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
    Press("buy_btn");
    Press("close_rewards");
  }
  ASSERT_EQ(Spent(), -kPurchases * GemsIn(2));
  // The store lost the confirmation of the first, and delivers it again at the next start.
  const std::string product = GemPack(2).packnameIap;
  const auto credited = ReadAs<std::vector<std::string>>(
      Document::Parse("credited", Prefs().GetString(KeyUtils::PURCHASES_CREDITED)).Root());
  ASSERT_EQ(credited.size(), size_t{kPurchases});
  // Puts the first purchase's own entry back among those the store has still to deliver. Credited
  // again, it would make four packs and not three.
  seededPreferences[kUnconsumedPurchasePrefix + product] = ToJson(std::vector{credited.front()});
  Restart();
  Wait(1);
  EXPECT_EQ(Spent(), -kPurchases * GemsIn(2));
  EXPECT_FALSE(CanReach("close_rewards")) << "its pack is listed as bought again";
  EXPECT_FALSE(Prefs().Has(kUnconsumedPurchasePrefix + product)) << "the store still has it to deliver";
}

TEST_F(Shop, APurchaseThatAnEarlierRunLeftPendingIsDeliveredAtTheStart) {
  // The pending value is a plain 1 here, not a list of entries as in the test above, and must be
  // delivered all the same.
  seededPreferences[kUnconsumedPurchasePrefix + GemPack(2).packnameIap] = 1;
  // It is listed on the first screen that can.
  Restart();
  Press("close_rewards");
  OpenTab();
  EXPECT_EQ(Spent(), -GemsIn(2));
  EXPECT_EQ(TextOf("raw_pack_shop/pack_2/bought_count_txt"), "1");
  RestartInTab();
  EXPECT_EQ(Spent(), -GemsIn(2));
  EXPECT_FALSE(CanReach("close_rewards"));
}

/// A base of its own, so that it outlives the game, which closes its save only when the test ends.
struct OnAFailingDisk {
  FailingDisk disk;
};

// Bases are built in the order listed and destroyed in reverse, so the disk must stay first.
class ShopOnAFailingDisk : public OnAFailingDisk, public Shop {};

TEST_F(ShopOnAFailingDisk, NoPurchaseBeginsWhileNothingIsSaved) {
  disk.Fail(FailingDisk::Fault::Full);
  PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
  Expect("Can't save: the disk is full");
  EXPECT_FALSE(CanReach("buy_btn"));
  log.Take(LogLevel::Error);

  // The next write that succeeds lets it begin.
  disk.Heal();
  Wait(1.1f);
  PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
  Press("buy_btn");
  Press("close_rewards");
  EXPECT_EQ(Spent(), -GemsIn(2));
}

TEST_F(ShopOnAFailingDisk, APurchaseThatTheStoreCannotRecordIsNotMade) {
  PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
  // Fails only after the store's question is open. Any earlier and the purchase would not begin at
  // all, as in the test above.
  disk.Fail(FailingDisk::Fault::Full);
  Press("buy_btn");
  Expect("Nothing was charged");
  EXPECT_EQ(Spent(), 0);
  log.Take(LogLevel::Error);

  disk.Heal();
  RestartInTab();
  EXPECT_EQ(Spent(), 0);
  EXPECT_FALSE(Prefs().Has(kUnconsumedPurchasePrefix + GemPack(2).packnameIap));
}

TEST_F(ShopOnAFailingDisk, APurchaseStaysWithTheStoreUntilItsCreditIsOnDisk) {
  const std::string pending = kUnconsumedPurchasePrefix + GemPack(2).packnameIap;
  PressOnShelf("raw_pack_shop/pack_2/purchase_btn");
  // The disk fills as the pack is credited, after the store has recorded the purchase.
  RegisterListener(&Runtime::Current(), EventID::UpdateResource,
                   [this](Component*, const std::any&) { disk.Fail(FailingDisk::Fault::Full); });
  Press("buy_btn");
  Press("close_rewards");
  EXPECT_EQ(Spent(), -GemsIn(2));
  EXPECT_TRUE(Prefs().Has(pending)) << "completed while its credit is not on disk";
  log.Take(LogLevel::Error);

  disk.Heal();
  Wait(0.1f);
  EXPECT_FALSE(Prefs().Has(pending)) << "not completed once its credit is on disk";
  // Completed after the credit was saved, the purchase must not be delivered a second time.
  RestartInTab();
  EXPECT_EQ(Spent(), -GemsIn(2));
}

TEST_F(Shop, TheFreePackIsHadForVideosUntilItsStockEnds) {
  const int stock = GemPack(0).stockFree;
  for (int claim = 0; claim < stock; ++claim) {
    PressOnShelf("raw_pack_shop/pack_0/free_btn");
    Press("close_ad");
    Press("close_rewards");
  }
  RestartInTab();
  EXPECT_EQ(Spent(), -stock * GemsIn(0));
  // Brings the pack into view by its other button, so that a missing free button means the stock
  // is used up and not that the shelf is scrolled away.
  ScrollTo("shelves", "raw_pack_shop/pack_0/purchase_btn");
  EXPECT_FALSE(CanReach("free_btn"));
}

}  // namespace
}  // namespace mergehold
