/*
 * Walks the road from the home screen through the line-up into a battle and back, and checks that
 * entries and rewards are settled the right number of times. Saved data is seeded before the game
 * starts, the tests then press buttons as a player would, and wallet balances taken beforehand are
 * compared with those at the end. Restarts in between show whether a result has been stored and is
 * not paid again.
 */
#include "scenarios/campaign/road_test.h"

#include "battle/characters/ally.h"
#include "battle/characters/enemy.h"
#include "engine/audio/audio_device.h"
#include "engine/ui/button.h"
#include "game/player/player_ads.h"
#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "screens/services/ad_sdk.h"
#include "standins/test_analytics.h"
#include "support/shell.h"

namespace mergehold {
namespace {

class Road : public RoadTest {
 protected:
  // Stores the tutorial as finished, so that its steps do not get in the way of the presses.
  Road() { seededPreferences[std::string(KeyUtils::TUTORIAL)] = R"({"0":5})"; }

  void StartAfter(int stage) {
    // Holds the last stage passed, not the next one: 102003 makes the home screen offer Map 2 -
    // Stage 4. It must be set before the game starts.
    seededPreferences[std::string(KeyUtils::CAMPAIGN_DATA)] = fmt::format(R"({{"0":{}}})", stage);
    StartIn("UIScene");
  }

  void WinByDecree() {
    Until(600, "the end of the battle", [] {
      // The condition itself does the killing each time it is polled, so enemies that appear later
      // fall too and no hero is needed.
      for (const Handle<Enemy>& enemy : Battle().enemyList) enemy->TakeDame(enemy->GetHp());
      return Battle().fightFinish;
    });
    Until(3, "Victory");
  }
};

TEST_F(Road, ALossCostsTheEntryAndPaysNothingButTheVideoBonus) {
  StartIn("UIScene");
  const int64_t coins = Held(MoneyType::Coin);
  GoIntoBattle();
  Until(600, "Lose");
  EXPECT_EQ(Held(MoneyType::Coin), coins);

  // Closing the ad and the repeated report together may raise this count by one only.
  const int videos = DataPlayer::GetModule<PlayerAds>().GetAdsCount();
  Press("ads_btn");
  Press("close_ad");
  Runtime::Get<AdSdk>().eventRaised.Emit({{AdKind::RewardedVideo}, AdStage::Closed});  // Reported twice.
  EXPECT_EQ(DataPlayer::GetModule<PlayerAds>().GetAdsCount(), videos + 1);
  // Read after the bonus is paid. An equal balance at home shows that leaving the battle adds
  // nothing further.
  const int64_t withBonus = Held(MoneyType::Coin);
  Press("close_rewards");
  Press("home_btn");
  UntilHome();
  Expect("Map 1 - Stage 1");
  EXPECT_EQ(Held(MoneyType::Coin), withBonus);
}

TEST_F(Road, TooLittleStaminaOrAGapInTheLineUpCostsNothing) {
  StartIn("UIScene");
  const int64_t cost = EntryCost(kFirstStage).number;
  // The message names what is missing: with one less than the cost, that is 1. The line-up must
  // not open either.
  Wallet().SetOne(MoneyType::Stamina, cost - 1);
  Press("play_campaign_button");
  Until(1, "Not enough, you need 1");
  EXPECT_FALSE(CanReach("fight_button"));

  Wallet().SetOne(MoneyType::Stamina, cost);
  Press("play_campaign_button");
  // Takes a hero out of the line-up. The fight is then refused, and the stamina, which is exactly
  // enough, stays untouched.
  Press("lineup_slot_2");
  Press("fight_button");
  Until(1, "Not enough hero in pool.");
  EXPECT_EQ(Held(MoneyType::Stamina), cost);

  Restart();
  Press("play_campaign_button");
  Press("UIModuleInventoryCommonItemView2");
  Press("fight_button");
  UntilReachable(10, "roll_btn");
  EXPECT_EQ(Held(MoneyType::SummonPoint), 40);
}

TEST_F(Road, TheLineUpShowsPresentLevelsAndAFightIsPaidOnceEvenWhenQuit) {
  StartIn("UIScene");
  const int64_t stamina = Held(MoneyType::Stamina);
  Press("play_campaign_button");
  Restart();
  // The line-up has been opened once at the old level. Six levels on top of the first make 7,
  // which it must show now.
  DataPlayer::GetModule<PlayerCharacter>().GetAllCharacter().front()->AddLevel(6);
  Press("play_campaign_button");
  Wait(1);
  EXPECT_THAT(TextOf("lineup_slot_0"), testing::HasSubstr("7"));

  // Emitting the signal skips the pointer and the check for reach, so three clicks arrive before
  // the screen can change. Only one entry may be paid for.
  for (int press = 0; press < 3; ++press) Find("fight_button").Require<Button>().clicked.Emit();
  Press("back_btn");
  Press("yes_btn");
  UntilHome();
  Expect("Map 1 - Stage 1");
  EXPECT_EQ(Held(MoneyType::Stamina), stamina - EntryCost(kFirstStage).number);
}

enum class Exit { CloseThenHome, Quit, Crash, Midnight };

class WayOut : public Road, public testing::WithParamInterface<Exit> {};

TEST_P(WayOut, PaysAWinExactlyOnce) {
  // Five minutes before midnight. The 300 s spent on the result screen below carry the clock into
  // the next day, and the game must come home without a press.
  if (GetParam() == Exit::Midnight) options.now = ParseLocalTime("2025-03-12T23:55:00");
  StartIn("UIScene");
  const int64_t coins = Held(MoneyType::Coin);
  GoIntoBattle();
  WinByDecree();
  Wait(1);
  switch (GetParam()) {
    case Exit::CloseThenHome:
      Click("ui_battle_result_campaign/close_btn");
      // Emitted directly, because the screen is already closing and an ordinary click might not
      // reach the button.
      Find("home_btn").Require<Button>().clicked.Emit();
      break;
    case Exit::Quit:
      Restart();
      break;
    case Exit::Crash:
      seededPreferences = Prefs().All();  // What is on disk now, without whatever quitting would add.
      Restart();
      break;
    case Exit::Midnight:
      Wait(300);
      break;
  }
  UntilHome();
  EXPECT_EQ(Held(MoneyType::Coin), coins + FirstPrize());
  // The second start must find nothing left to pay, and the stage must count as passed.
  Restart();
  UntilHome();
  EXPECT_EQ(Held(MoneyType::Coin), coins + FirstPrize());
  Expect("Map 1 - Stage 2");
}

INSTANTIATE_TEST_SUITE_P(FromTheResult, WayOut,
                         testing::Values(Exit::CloseThenHome, Exit::Quit, Exit::Crash, Exit::Midnight));

// A stored list of rewards, and whether the game is expected to grant it at the next start.
struct Waiting {
  const char* rewards;
  bool paid;
};

class WaitingReward : public Road, public testing::WithParamInterface<Waiting> {
 protected:
  static int64_t Swords() {
    // Each sword is an entry of its own in the inventory, so entries are counted and not amounts.
    return std::ranges::count_if(DataPlayer::GetModule<PlayerInventory>().GetItemResources(),
                                 [](const ItemPtr& item) { return item->id == 1001; });
  }
};

TEST_P(WaitingReward, IsPaidAtTheStartOrKeptAsideWhenNoStageGrantsIt) {
  StartIn("UIScene");
  const int64_t coins = Held(MoneyType::Coin), vip = Held(MoneyType::VipPoint), swords = Swords();
  // Written into the running game's preferences, to be found by the start that follows.
  Prefs().SetString("UNCLAIMED_REWARDS", GetParam().rewards);
  Restart();
  // Rewards kept aside are told of, and the notice is closed before anything else is tapped.
  if (!GetParam().paid) Press("set_aside_notice/close_btn");
  UntilHome();
  EXPECT_FALSE(Prefs().Has("UNCLAIMED_REWARDS"));
  // The list is granted or set aside as a whole: 500 good coins beside 2000 swords are not paid
  // either. In both cases the original key is gone, so no later start can pay it.
  EXPECT_EQ(Prefs().Has("UNCLAIMED_REWARDS_DAMAGED_1"), !GetParam().paid);
  EXPECT_EQ(Held(MoneyType::Coin), coins + (GetParam().paid ? 500 : 0));
  EXPECT_EQ(Held(MoneyType::VipPoint), vip);
  EXPECT_EQ(Swords(), swords + (GetParam().paid ? 1 : 0));
}

// Only the first list is payable. The others hold an amount or a kind that is refused, among them
// a number too large for 32 bits.
INSTANTIATE_TEST_SUITE_P(
    AsStored, WaitingReward,
    testing::Values(
        Waiting{R"([{"resType":0,"resId":0,"resNumber":500},{"resType":1,"resId":1001,"resNumber":1}])",
                true},
        Waiting{R"([{"resType":0,"resId":0,"resNumber":500},{"resType":1,"resId":1001,"resNumber":2000}])",
                false},
        Waiting{R"([{"resType":1,"resId":1001,"resNumber":100000000000}])", false},
        Waiting{R"([{"resType":0,"resId":0,"resNumber":250},{"resType":0,"resId":0,"resNumber":250000}])",
                false},
        Waiting{R"([{"resType":0,"resId":2,"resNumber":1}])", false}));

TEST_F(Road, EndsPolitelyAfterTheLastStage) {
  StartIn("UIScene");
  Campaign().SetLastStagePass(CampaignTable().GetStageMax());
  // The progress was changed behind the open screen, so the game is started again to show it.
  Restart();
  const int64_t stamina = Held(MoneyType::Stamina);
  Press("button_chest");
  Press("play_campaign_button");
  Until(1, "Coming soon");
  EXPECT_EQ(Held(MoneyType::Stamina), stamina);
  Press("select_map_btn");
  Until(5, "Completed");
}

TEST_F(Road, AStageBeyondTheTablesIsReadAsTheLastAndEndsTheCampaignPolitely) {
  // An id far out of range, the one right after the last stage, and the first of a seventh map.
  // All three must read as 106010, which is Map 6 - Stage 10.
  for (const char* record : {R"({"0":999999,"1":true})", R"({"0":106011})", R"({"0":107001})"}) {
    SCOPED_TRACE(record);
    seededPreferences[std::string(KeyUtils::CAMPAIGN_DATA)] = record;
    StartIn("UIScene");
    UntilHome();
    EXPECT_EQ(TextOf("current_stage"), "Map 6 - Stage 10");
    EXPECT_EQ(TextOf("map_title"), MapName(6));
    EXPECT_EQ(TextOf("require_view"), fmt::format("x{}", EntryCost(106010).number));
    const int64_t stamina = Held(MoneyType::Stamina);
    Press("play_campaign_button");
    Until(1, "Coming soon");
    EXPECT_EQ(Held(MoneyType::Stamina), stamina);
    Press("select_map_btn");
    Until(5, "Completed");
    // Ends this game, so that the next record is read by a fresh start.
    Quit();
  }
}

TEST_F(Road, TheMapPickerOffersOnlyTheMapOfTheNextStage) {
  StartAfter(102003);
  Press("select_map_btn");
  UntilReachable(2, "enter_button");
  const Vec2 middle = windowSize / 2.0f, card(windowSize.x / 3, 0);
  // Drags by a third of the window's width from its middle, then waits for the cards to come to
  // rest.
  const auto swipe = [&](Vec2 by) {
    DragBetween(middle, middle + by);
    Wait(4);
  };
  swipe(-card);
  Expect("to unlock");
  EXPECT_FALSE(CanReach("enter_button"));
  // More swipes than needed to get back to the first map. The surplus must leave the picker
  // standing there.
  for (int i = 0; i < 6; ++i) swipe(card);
  Expect("Completed");
  Press("ui_map_campaign/close_btn");
  Press("select_map_btn");
  Press("enter_button");
  UntilHome();
  Expect("Map 2 - Stage 4");
}

TEST_F(Road, TabsSlideFromTheSideThatTheyLieOn) {
  StartIn("UIScene");
  Press("inventory");
  // Three steps in, the windows are still sliding, so the sign of x tells the side. The inventory
  // enters from the left as the world leaves to the right, and later goes out to the left when the
  // recruit window comes from the right.
  Step(3);
  EXPECT_LT(Find("ui_inventory").LocalPosition().x, 0);
  EXPECT_GT(Find("ui_world").LocalPosition().x, 0);
  Press("recruit");
  Step(3);
  EXPECT_GT(Find("ui_recruit_hero").LocalPosition().x, 0);
  EXPECT_LT(Find("ui_inventory").LocalPosition().x, 0);
  Press("lock_btn");
  Until(1, "Coming soon");
}

/// Keeps the clips that were played, in order.
struct Speaker : AudioDevice {
  // Makes no sound and answers that there is no voice to control.
  Voice Play(const AudioClip& clip, bool /*loop*/, float /*volume*/) override {
    played.push_back(clip.path);
    return Voice::None;
  }
  std::vector<std::string> played;
};

TEST_F(Road, EachClickSoundsOnceAndTheMainButtonsReportTheirClicks) {
  static constexpr char kSelect[] = "Audio/SoundUI/sfx_ui_select", kBack[] = "Audio/SoundUI/sfx_ui_back",
                        kOpen[] = "Audio/SoundUI/sfx_ui_popup_open",
                        kClose[] = "Audio/SoundUI/sfx_ui_popup_close";
  constexpr float kHeardWithin = 0.5f;  // long enough for a new scene to open its first screen
  const auto speaker = std::make_shared<Speaker>();
  // The device has to be in place before the game boots. The test keeps its own pointer to read
  // what was played.
  beforeBoot = [&] { Runtime::Provide<AudioDevice>(speaker); };
  StartIn("UIScene");
  // A click that opens or closes a screen is heard as that screen's sound, and no other. A language is
  // heard as the home screen that the new scene opens with.
  const std::pair<std::string_view, std::vector<std::string>> clicks[] = {
      {"setting", {kOpen}},
      {"language_btn", {kSelect}},
      {"language_picker/close_btn", {kBack}},
      {"language_btn", {kSelect}},
      {"language_list/Cell 1", {kOpen}},
      {"inventory", {kOpen}},
      {"item_tab", {kSelect}},
      {"item_grid/row_0/UIModuleInventoryItemView0", {kOpen}},
      {"ui_item_tooltip/close_btn", {kClose}},
      {"world", {kOpen}},
      {"play_campaign_button", {kOpen}},
      {"fight_button", {}},
      {"roll_btn", {}},
      {"back_btn", {kOpen}},
  };
  // The clicks form one walk in which most controls belong to a screen opened earlier, so their
  // order matters. An empty list means that the click must stay silent.
  for (const auto& [name, sounds] : clicks) {
    UntilReachable(10, name);
    Wait(0.6f);
    // Cleared only after the wait, so that sounds from the previous click or a new screen are not
    // counted.
    speaker->played.clear();
    Click(name);
    Wait(kHeardWithin);
    EXPECT_EQ(speaker->played, sounds) << name;
  }
  Quit();

  // Five of those clicks are reported, each once and to the analytics service alone.
  const std::string events = ReadTextFile(options.saveFile.parent_path() / kAnalyticsFileName);
  const auto count = [&](std::string_view text) {
    size_t found = 0;
    // Searches on from one character past the last find, until nothing more is found.
    for (size_t at = events.find(text); at != std::string::npos; at = events.find(text, at + 1)) ++found;
    return found;
  };
  // Both counts must be five. If another service reported a click as well, the bare name would
  // turn up more often than the full analytics entry.
  EXPECT_EQ(count(R"({"service":"analytics","event":"click_button"})"), 5u) << events;
  EXPECT_EQ(count("click_button"), 5u);
}

}  // namespace
}  // namespace mergehold
