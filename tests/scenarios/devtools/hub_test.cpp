/*
 * Walks through the developer hub and checks the windows, panels, videos, stages and settings that
 * its buttons lead to. The fixture boots straight into the hub, and each test goes on from there
 * with Press, which waits for a control and for the transition after the click. Results are read
 * from the UI frame, the player's data and the current scene or language.
 */
#include "engine/assets/scenes.h"
#include "framework/context/context.h"
#include "framework/localization/localization.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_ads.h"
#include "game/player/player_money.h"
#include "scenarios/devtools/devtools_test.h"
#include "widgets/icon_view.h"

namespace mergehold {
namespace {

class DemoHub : public DevToolsTest {
 protected:
  DemoHub() {
    // The preference and the developer option are set first, because StartIn boots the game with
    // them.
    seededPreferences["TUTORIAL"] = R"({"0":5})";
    options.developer = true;
    StartIn("DemoHub");
  }
};

TEST_F(DemoHub, OpensEachScreenAndComesBack) {
  const std::pair<const char*, const char*> windows[] = {{"inventory", WindowIds::Inventory},
                                                         {"shop", WindowIds::Shop},
                                                         {"gacha", WindowIds::Gacha},
                                                         {"ads", WindowIds::Ads},
                                                         {"campaign", WindowIds::StageCampaign}};
  for (const auto& [button, id] : windows) {
    Press(button);
    EXPECT_EQ(CurrentWindow(), id);
    // Leads back to the hub, where the next button of the table can be reached.
    Press("hub_btn");
  }

  const std::pair<const char*, const char*> panels[] = {{"item_tool_tip", PanelIds::ItemToolTip},
                                                        {"daily_reward", PanelIds::DailyReward},
                                                        {"daily_quest", PanelIds::Quest},
                                                        {"setting", PanelIds::Setting},
                                                        {"gift_code", PanelIds::GiftCode}};
  for (const auto& [button, id] : panels) {
    Press(button);
    // Panels are asked for by id, since CurrentWindow tells only which window is open.
    EXPECT_TRUE(UIFrame::Instance()->IsPanelOpen(id)) << id;
    Press("close_btn");
  }

  // Comes after both loops because the window it opens offers no hub_btn to return by.
  Press("send_to_server");
  EXPECT_EQ(CurrentWindow(), WindowIds::HomeMainDemo);
  EXPECT_FALSE(CanReach("hub_btn"));
}

TEST_F(DemoHub, ATooltipWithoutAnItemDoesNothing) {
  Press("item_tool_tip");
  // The hub opens the tooltip with no item to act on, so all three buttons must leave it open.
  for (const char* button : {"upgrade_btn", "sell_item_btn", "equip_btn"}) Press(button);
  EXPECT_TRUE(UIFrame::Instance()->IsPanelOpen(PanelIds::ItemToolTip));
}

TEST_F(DemoHub, VideosAreCountedAndShownButNotGranted) {
  // Joins coins and gems into one string, so that a single comparison covers both balances.
  const auto wallet = [] {
    return ToJson(DataPlayer::GetModule<PlayerMoney>().GetMoney(MoneyType::Coin).number) +
           ToJson(DataPlayer::GetModule<PlayerMoney>().GetMoney(MoneyType::Gem).number);
  };
  const std::string before = wallet();
  Press("ads");
  // The count reads 2 after the first video and 3 after the second, one more than the number of
  // the video just shown. The rewards are looked up by the number of that video, and each must
  // have its own icon.
  for (const int video : {1, 2}) {
    Press("reward_btn");
    Wait(3);
    Press("close_ad");
    const auto& rewards = LoadResourceController::GetAdsConfigCollection()->GetAdsConfigData(video)->rewards;
    EXPECT_EQ(Find("ui_show_reward").GetAllInChildren<IconView>().size(), rewards.size());
    EXPECT_EQ(DataPlayer::GetModule<PlayerAds>().GetAdsCount(), video + 1);
    Press("close_rewards");
  }
  EXPECT_EQ(wallet(), before);

  Press("inter_btn");
  Expect("Test interstitial");
  Press("close_ad");
  // An interstitial does not count as a video, so the 3 left by the loop stands.
  EXPECT_EQ(DataPlayer::GetModule<PlayerAds>().GetAdsCount(), 3);
}

TEST_F(DemoHub, AStageOfTheListEndsInAResultWithoutABattle) {
  Press("campaign");
  Expect("Stage: 101001");
  Press("next_level_btn");
  Press("Cell 0/play_btn");
  // The outcome is not fixed, so either title will do.
  EXPECT_TRUE(Shows("Victory") || Shows("Lose"));
  Press("home_btn");
  // The way home from a result ends in UIScene, not in the hub.
  EXPECT_EQ(Scenes::Current().ActiveName(), "UIScene");
}

TEST_F(DemoHub, TheStageListLeadsThroughTheModesToTheMaps) {
  Press("campaign");
  Press("map_btn");
  Expect("Describe mode: 1");
  Press("button_go");
  Expect("Chapter Length: ");
  Press("enter_button");
  EXPECT_TRUE(CanReach("campaign"));
}

TEST_F(DemoHub, TheSettingsWorkAndALanguageOutlastsTheReload) {
  Press("setting");
  // Cells carry the number of their language, and 2 is Basque.
  for (const char* button : {"sound_btn", "music_btn", "language_btn", "language_list/Cell 2"}) Press(button);
  EXPECT_EQ(Localization::Current().localCultureInfo(),
            Locale::GetCultureInfoByLanguage(SystemLanguage::Basque));
  // The change of language reloads the scene. The frame registered as a service must be the one
  // that Instance returns, or callers would be handed a frame of the scene that is gone.
  EXPECT_EQ(Context::Current().GetService<UIFrame>().get(), UIFrame::Instance().Get());
  EXPECT_TRUE(CanReach("setting"));
}

}  // namespace
}  // namespace mergehold
