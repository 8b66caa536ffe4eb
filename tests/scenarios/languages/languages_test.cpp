/*
 * Walks through the game in many languages and fails on each visible label that a player could not
 * read. FaultOf judges one label, Read applies it to the whole screen once that has settled, and
 * Visit presses a control and then reads what it opened. One test picks each entry of the language
 * list and reads the menu. The tour plays the tutorial, two battles and the menus in seven
 * languages, in a fixed order, because later steps build on the money, stages and items that
 * earlier ones leave.
 */
#include <cstdlib>

#include "battle/characters/ally.h"
#include "battle/characters/enemy.h"
#include "engine/ui/input.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/config/battle_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "game/player/player_recruit_hero.h"
#include "game/player/player_tutorial.h"
#include "scenarios/campaign/road_test.h"

namespace mergehold {
namespace {

/// A label may shrink to this fraction of its size, and further only while it stays large.
constexpr float kLeastScale = 0.75f;
constexpr float kLargeEnough = 28;
// Seeded as the saved step, so that the tutorial does not start by itself; the tour sets it back
// to step 1.
constexpr int kTutorialDone = 5;
constexpr int64_t kFortune = 100'000'000;

std::string PathOf(const SceneObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// What keeps a player from reading the label, or null.
const char* FaultOf(const Text& label) {
  // Any '#' counts as a raw key, so no translation may contain one. Only the first fault found is
  // reported for a label.
  if (label.PlainText().find('#') != std::string::npos) return "shows a raw key";
  if (label.HasMissingGlyph()) return "has a missing glyph";
  if (label.Overflows()) return "overflows";
  // A label of size 30 may shrink to 22.5, three quarters of it. One of size 60 may go below its
  // 45, down to 28.
  if (label.FittedSize() < std::min(label.size * kLeastScale, kLargeEnough)) return "is too small";
  return nullptr;
}

class Languages : public RoadTest {
 protected:
  Languages() {
    seededPreferences[std::string(KeyUtils::TUTORIAL)] = fmt::format(R"({{"0":{}}})", kTutorialDone);
  }

  /// Opens the list at that language, and answers the name of its cell.
  std::string Offer(SystemLanguage language) {
    // Cells are numbered by the value of the language, not by their place on the screen.
    const std::string cell = fmt::format("language_list/Cell {}", static_cast<int>(language));
    Press("setting");
    Press("language_btn");
    ScrollTo("language_list", cell);
    return cell;
  }

  /// Judges every label once the screen has settled. With SHOT_FOLDER set, it leaves a picture there too.
  void Read(std::string_view screen, float secondsToSettle = 0.5f) {
    Wait(secondsToSettle);
    const std::string name = fmt::format("{}_{}", Localization::Current().localCultureInfo().name, screen);
    for (const Text* label : VisibleLabels()) {
      if (const char* fault = FaultOf(*label)) {
        // Does not stop the test, so one run lists all the faulty labels with their screen, text,
        // sizes and path.
        ADD_FAILURE() << fmt::format("{}: \"{}\" {} (size {:.0f} of {}) in {}", name, label->GetText(), fault,
                                     label->FittedSize(), label->size, PathOf(label->Object()));
      }
    }
    if (const char* folder = std::getenv("SHOT_FOLDER")) Shot(fmt::format("{}/{}.png", folder, name));
  }

  // The screen's name becomes part of a picture's file name. A control given by a path with
  // slashes therefore needs a separate name, through the other overload.
  void Visit(std::string_view control) { Visit(control, control); }
  void Visit(std::string_view control, std::string_view screen) {
    Press(control);
    Read(screen);
  }
};

TEST_F(Languages, EveryEntryOfTheListLeavesAReadableMenu) {
  StartIn("UIScene");
  // Runs up to and including Unknown, which has a cell of its own in the list.
  for (int entry = 0; entry <= static_cast<int>(SystemLanguage::Unknown); ++entry) {
    const auto language = static_cast<SystemLanguage>(entry);
    const std::string cell = Offer(language);
    Read("language_list");
    Press(cell);
    // Picking a language reloads the menu, so the labels may be read only after it is back.
    UntilHome();
    Read("world");
    EXPECT_EQ(Localization::Current().localCultureInfo(), Locale::GetCultureInfoByLanguage(language));
  }
}

/// Every screen that a player can reach, with each of the names that it may show.
class Tour : public Languages, public testing::WithParamInterface<SystemLanguage> {
 protected:
  void Tutorial() {
    UntilHome();
    Read("tutorial_campaign");
    Visit("play_campaign_button", "tutorial_fight");
    Press("fight_button");
    for (const char* note : {"busy", "done"}) {
      // The notes are looked up in the current language, so this also waits for the translated
      // text to appear.
      Until(10, Localization::Current().Get("loading", note));
      // Read with no time to settle, as the note may be replaced at any moment.
      Read(fmt::format("loading_{}", note), 0);
    }
    UntilReachable(10, "roll_btn");
    Read("tutorial_roll");
    for (int roll = 0; roll < 3; ++roll) Press("roll_btn");
    Until(10, Localization::Current().Get("tutorial", "merge"));
    Read("tutorial_merge");
    Drag("field_slot_0", "field_slot_1");
  }

  void WinThenLose() {
    Until(30, "the first round", [] { return Battle().isStartGame; });
    Read("round");
    Visit("back_btn", "quit");
    Press("no_btn");
    // The condition does the fighting too: each time it is asked, it deals every enemy its full
    // health, so wave after wave falls until the battle ends.
    Until(600, "the victory", [] {
      for (const Handle<Enemy>& enemy : Battle().enemyList) enemy->TakeDame(enemy->GetHp());
      return Battle().fightFinish;
    });
    UntilReachable(5, "home_btn");
    Read("victory");
    Press("home_btn");
    UntilHome();

    // Far enough in the campaign for auto merge to be offered, which the next battle checks.
    Campaign().SetLastStagePass(LoadResourceController::GetGamePlayCommonConfig()->dataGroups.autoMerge);
    GoIntoBattle();
    Press("roll_btn");
    // The bin shows only while a hero is held.
    Input::Current().MovePointer(PointOn("field_slot_0"));
    Input::Current().PressPointer();
    // A step passes with the pointer down on the hero before it moves, so the move is a drag. The
    // pointer stays down until the screen has been read.
    Step();
    Input::Current().MovePointer(windowSize / 2.0f);
    Read("prepare");
    Expect(Localization::Current().Get("battle", "sell"));
    Expect(Localization::Current().Get("battle", "auto_merge"));
    Input::Current().ReleasePointer();
    Until(30, "the first round", [] { return Battle().isStartGame; });
    // Goes over a copy, as allies that fall may leave the list during the loop.
    for (const Handle<Ally>& keep : std::vector(Battle().targetList)) keep->TakeDame(keep->GetHp());
    UntilReachable(10, "home_btn");
    Read("defeat");
    Press("home_btn");
    UntilHome();
  }

  void World() {
    Read("world");
    Visit("button_chest");
    Press("close_rewards");
    for (const char* panel : {"daily_reward", "free_gift", "setting"}) {
      Visit(panel);
      Press("close_btn");
    }
    Visit("daily_quest");
    Press("claim_btn");
    Press("close_rewards");
    ScrollTo("quest_list", "Cell 4");
    Read("last_quests");
    Visit("achievement_tab");
    Press("close_btn");
    // Opened a second time to claim, so that the day is read both before and after it is taken.
    Press("daily_reward");
    Press("claim_btn");
    Visit("close_rewards", "claimed_day");
    Press("close_btn");
    Visit("lock_btn");
    Wait(3);

    Visit("select_map_btn", "maps");
    // Dragging left by a third of the window brings up the next map, still locked this early in
    // the campaign.
    DragBetween(windowSize / 2.0f, windowSize / 2.0f - Vec2(windowSize.x / 3, 0));
    Wait(3);
    Read("locked_map");
    Press("ui_map_campaign/close_btn");
    Visit("play_campaign_button", "lineup");
    Press("close_btn");
  }

  /// The world window names the map of the next stage, and the picker calls those before it completed.
  void LaterMaps() {
    for (const CampaignMapConfig& map : CampaignTable().GetModeCampaignWithId(1)->mapList) {
      Campaign().SetLastStagePass(map.stageList.front().stage);
      // Goes by way of the shop so that the world window is opened anew and shows the changed
      // stage.
      Press("home_main/shop");
      Visit("home_main/world", fmt::format("map_{}", map.mapId));
    }
    Press("select_map_btn");
    // The loop ends on the last map, so dragging right brings up the one before it, which is
    // completed.
    DragBetween(windowSize / 2.0f, windowSize / 2.0f + Vec2(windowSize.x / 3, 0));
    Wait(3);
    Read("completed_map");
  }

  void Inventory() {
    PlayerCharacter& roster = DataPlayer::GetModule<PlayerCharacter>();
    for (int id = CharacterId::kFirstHero; id <= CharacterId::kLastHero; ++id) {
      Reward::RecieveManyRewards(std::vector<Reward>{{ResourceType::CharacterType, id, 1}});
    }
    for (const auto& item : LoadResourceController::GetItemStat()->dataGroups) {
      Reward::RecieveManyRewards(std::vector<Reward>{{ResourceType::ItemType, item.id, 1}});
    }
    roster.GetCurrentCharacter()->AddLevel(
        LoadResourceController::GetCharacterLevelCollection()->GetMaxLevel());
    Press("home_main/inventory");
    // As many presses as there are heroes go once round the roster and end at the hero where they
    // began.
    for (size_t hero = 0; hero < roster.GetAllCharacter().size(); ++hero) {
      Visit("right_btn", fmt::format("hero_{}", hero));
    }

    constexpr char kFirstItem[] = "item_grid/UIModuleInventoryItemView0";
    Visit("item_tab");
    Press(kFirstItem);
    Visit("equip_btn", "equipped");
    Visit("worn");
    Press("equip_btn");
    // Each sale brings the next item into the first cell, so the same cell is pressed until the
    // bag is empty. The count is taken once and serves to name the screens.
    for (size_t left = DataPlayer::GetModule<PlayerInventory>().GetItemResources().size(); left > 0; --left) {
      Visit(kFirstItem, fmt::format("item_{}", left));
      Press("sell_item_btn");
    }
    Read("empty_bag");
  }

  void Shop() {
    Visit("home_main/shop", "shop");
    for (const char* draw : {"gacha_shop/pack_1/gacha_1_btn", "gacha_hero_shop/pack_2/gacha_free_btn"}) {
      Press(draw);
      UntilReachable(10, "open_gacha");
      // The part before the first slash, such as gacha_shop, as slashes would not do in a file
      // name.
      Read(std::string_view(draw).substr(0, std::string_view(draw).find('/')));
      Press("ui_open_gacha/close_btn");
    }
    ScrollTo("shelves", "raw_pack_shop/pack_3/purchase_btn");
    Read("gems");
    ScrollTo("shelves", "bundle_shop/pack_4/purchase_btn");
    Read("bundles");
    // Emptied only after the draws above, to bring up the shortfall.
    Wallet().SetOne(MoneyType::Gem, 0);
    ScrollTo("shelves", "gacha_shop/pack_1/gacha_1_btn");
    Visit("gacha_shop/pack_1/gacha_1_btn", "shortfall");
  }

  void Recruit() {
    PlayerRecruitHero& search = DataPlayer::GetModule<PlayerRecruitHero>();
    Visit("home_main/recruit", "recruit");
    for (const std::string outcome : {"success_btn", "fail_btn"}) {
      Visit("find_btn");
      Visit("research_btn");
      Visit("yes_btn", "researching");
      Press("home_main/world");
      // Sets the end and its outcome by hand while the tab is closed, so neither the research time
      // nor luck matters. The tab then opens on the result.
      search.SetRecruitType(RecruitType::IsDoneResearching);
      search.SetSuccess(outcome == "success_btn");
      Visit("home_main/recruit", outcome);
      // Closing the result frees the search for the next round of the loop.
      Press(outcome);
    }
  }
};

TEST_P(Tour, ShowsOnlyReadableText) {
  Start();
  UntilHome();
  for (const int money : {MoneyType::Coin, MoneyType::Gem}) Wallet().SetOne(money, kFortune);
  const std::string cell = Offer(GetParam());
  DataPlayer::GetModule<PlayerTutorial>().SetStep(1);  // It begins when the pick reloads the menu.
  Press(cell);

  // The tutorial comes first, as it begins with the reloaded menu. The later maps come last, as
  // they move the campaign forward and World needs a map that is still locked.
  Tutorial();
  WinThenLose();
  World();
  Inventory();
  Shop();
  Recruit();
  LaterMaps();
}

// The last argument names each case by its language; test names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(In, Tour,
                         testing::Values(SystemLanguage::English, SystemLanguage::French,
                                         SystemLanguage::Russian, SystemLanguage::Indonesian,
                                         SystemLanguage::Japanese, SystemLanguage::Korean,
                                         SystemLanguage::ChineseSimplified),
                         [](const auto& test) { return Locale::LanguageName(test.param); });

}  // namespace
}  // namespace mergehold
