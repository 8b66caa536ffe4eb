// What the player is told when the save, or a part of it, could not be read.
#include <gmock/gmock.h>

#include "framework/localization/localization.h"
#include "game/player/player_money.h"
#include "scenarios/daily/menu_test.h"
#include "scenarios/daily/notice_cover.h"
#include "screens/popups/reward_toast.h"
#include "support/failing_disk.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartsTitle = "Part of your save could not be read";
constexpr const char* kFirstStep = "Monsters are marching on our keep!";
/// A record cut short, as by a write torn half way.
constexpr const char* kTorn = R"({"0":[{"type":0,"id":0,"numb)";

/// Every record of the save, each set aside.
std::vector<SetAsidePart> EveryPart() {
  std::vector<SetAsidePart> parts;
  for (const std::string_view key :
       {KeyUtils::RESOURCE_DATA, KeyUtils::INVENTORY_DATA, KeyUtils::CHARACTER_DATA, KeyUtils::SHOP_DATA,
        KeyUtils::DAILY_REWARD_DATA, KeyUtils::GACHA_DATA, KeyUtils::ADS_DATA, KeyUtils::RECRUIT_DATA,
        KeyUtils::CAMPAIGN_DATA, KeyUtils::QUEST_DATA, KeyUtils::TIME_DATA, KeyUtils::SETTING_DATA,
        KeyUtils::TUTORIAL, KeyUtils::UNCLAIMED_REWARDS, KeyUtils::PURCHASES_CREDITED,
        KeyUtils::PURCHASE_ASKED, Preferences::kSetAsideKey}) {
    parts.push_back({std::string(key), fmt::format("{}_DAMAGED_1", key)});
  }
  // The store's records, under the longest name of a product.
  for (const char* prefix : {KeyUtils::TEST_STORE_UNCONSUMED, KeyUtils::TEST_STORE_CONSUMED}) {
    const std::string key = prefix + std::string("mergehold.bundle.adventurer");
    parts.push_back({key, key + "_DAMAGED_1"});
  }
  return parts;
}

/// A base of its own, so that it outlives the game, which closes its save only when the test ends.
struct OnAFailingDisk {
  FailingDisk disk;
};

class SetAsideNotice : public OnAFailingDisk, public MenuTest {
 protected:
  /// A new game, with the tutorial to come.
  SetAsideNotice() { seededPreferences.erase("TUTORIAL"); }

  SceneObject& Notice() const { return Find("set_aside_notice/notice"); }

  /// In the menu and in the battle, in every language: each line whole at its full size, on the screen.
  void ExpectFitsEverywhere() {
    for (const char* scene : {"UIScene", "GamePlay"}) {
      SCOPED_TRACE(scene);
      if (scene != std::string_view("UIScene")) {
        // Closing the notice forgets what it told.
        const std::vector told = Prefs().SetAsideParts();
        Tap("set_aside_notice/close_btn");
        Tap("play_campaign_button");
        Tap("fight_button");
        UntilReachable(10, "roll_btn");
        // As a later start would keep them, under the next names.
        for (const SetAsidePart& part : told) Prefs().NoteSetAside({part.key, part.copy + "_2"});
        Step();
      }
      const std::string english = TextOf("set_aside_notice/title_text");
      const Bounds screen = Find("set_aside_notice").WorldBounds();
      for (const SystemLanguage language : kSheetLanguages) {
        Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(language));
        Step();
        SCOPED_TRACE(Locale::GetCultureInfoByLanguage(language).name);
        if (language != SystemLanguage::English) {
          EXPECT_NE(TextOf("set_aside_notice/title_text"), english);
        }
        for (const char* name : {"set_aside_notice/title_text", "set_aside_notice/body_text"}) {
          const Text& label = Find(name).Require<Text>();
          ExpectFits(label);
          EXPECT_EQ(label.FittedSize(), label.size);
        }
        EXPECT_EQ(screen.Union(Notice().WorldBounds()), screen);
      }
      Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(SystemLanguage::English));
    }
  }

  /// What the pointer can reach to click or to drag.
  static std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const auto& controls : {ClickableObjects(), DraggableObjects()}) {
      for (const SceneObject* control : controls) names.push_back(control->Name());
    }
    return names;
  }
};

TEST_F(SetAsideNotice, NamesTheDamagedPartsAndTheirCopiesUntilClosedWhileTheTutorialWaits) {
  for (const std::string_view key :
       {KeyUtils::INVENTORY_DATA, KeyUtils::RESOURCE_DATA, KeyUtils::TIME_DATA}) {
    seededPreferences[std::string(key)] = kTorn;
  }
  Start();
  Wait(2);
  // Each names all that starting it afresh took: the wallet also holds the level and the points, and the
  // time of the last visit is what today's quests and the stamina regained away are counted from.
  for (const char* told :
       {kPartsTitle, "Started afresh, with the old data kept under the name in brackets:",
        "\n• Coins, gems, stamina, player level, quest points and summon points (RESOURCE_DATA_DAMAGED_1)",
        "\n• Items in your bag and the equipment that your heroes wear (INVENTORY_DATA_DAMAGED_1)",
        "\n• Time of your last visit, today's quest progress and quest points, and the stamina regained "
        "while you were away (TIME_DATA_DAMAGED_1)"}) {
    Expect(told);
  }
  EXPECT_EQ(Prefs().All().at("INVENTORY_DATA_DAMAGED_1"), Preferences::Value(kTorn));
  EXPECT_THAT(CoveredBy(Notice()), testing::IsEmpty());
  EXPECT_FALSE(Shows(kFirstStep));

  Tap("set_aside_notice/close_btn");
  Until(2, kFirstStep);
  EXPECT_FALSE(Shows(kPartsTitle));
  Wait(1);
  Tap("play_campaign_button");

  Until(2, "These five heroes will answer your call");

  Restart();
  Wait(2);
  EXPECT_FALSE(Shows(kPartsTitle));
  Tap("play_campaign_button");
  Until(2, "These five heroes will answer your call");
}

TEST_F(SetAsideNotice, StaysAcrossStartsUntilThePlayerClosesIt) {
  const struct {
    const char* record;
    const char* told;
  } cases[] = {
      {kTorn, "• Items in your bag and the equipment that your heroes wear (INVENTORY_DATA_DAMAGED_1)"},
      // An emptied record leaves no bytes to keep.
      {"", "• Items in your bag and the equipment that your heroes wear (empty, so nothing was kept)"},
  };
  for (const auto& [record, told] : cases) {
    SCOPED_TRACE(told);
    fs::remove(options.saveFile);
    seededPreferences["INVENTORY_DATA"] = record;
    seededPreferences.erase("TUTORIAL");
    Start();
    Wait(1);
    Expect(told);
    Quit();
    Start();
    Wait(1);
    Expect(kPartsTitle);
    Expect(told);
    EXPECT_FALSE(Shows(kFirstStep));
    Tap("set_aside_notice/close_btn");
    Until(2, kFirstStep);
    Restart();
    Wait(2);
    EXPECT_FALSE(Shows(kPartsTitle));
    Quit();
    log.Take(LogLevel::Warning);
  }
}

TEST_F(SetAsideNotice, TellsOfANewGameWhenAStartSetsTheWholeFileOrItsLogAside) {
  const fs::path save = options.saveFile, log = save.string() + "-wal";
  // A log that the game wrote and left as a kill leaves it, beside a file that was emptied meanwhile.
  Start();
  DataPlayer::GetModule<PlayerMoney>().AddOne(MoneyType::Coin, 1);
  Step();
  const std::string commits = ReadTextFile(log);
  Quit();
  const std::pair<std::string, fs::path> cases[] = {{"no database", save.string() + ".damaged"},
                                                    {"", save.string() + ".damaged-2"}};
  for (const auto& [bytes, copy] : cases) {
    SCOPED_TRACE(copy);
    WriteTextFile(save, bytes);
    if (bytes.empty()) WriteTextFile(log, commits);
    Start();
    Wait(1);
    Expect("Your save could not be read, so a new game has begun");
    Expect(fmt::format("The old data is kept as {}, in this folder:\n{}", copy.filename().string(),
                       copy.parent_path().string()));
    EXPECT_FALSE(Shows(kFirstStep));
    EXPECT_TRUE(fs::exists(copy));
    // Battle, a tab or a side button would lead past a step that waits, into a battle that never begins.
    for (const float seconds : {0.0f, 3.0f}) {
      Wait(seconds);
      EXPECT_THAT(Reachable(), testing::ElementsAre("close_btn"));
    }
    Tap("set_aside_notice/close_btn");
    Until(2, kFirstStep);
    Quit();
  }
  EXPECT_EQ(ReadTextFile(save.string() + ".damaged-2-wal"), commits);
}

TEST_F(SetAsideNotice, TellsOfANewGameWhenTheWholeSaveWasSetAsideLaterInTheRun) {
  Start();
  Until(2, kFirstStep);
  Prefs().NoteSetAside({.key = "", .copy = "save.db.unreadable-1"});
  Step();
  Expect("Your save could not be read, so a new game has begun");
  Expect("The old data is kept as save.db.unreadable-1.");
  EXPECT_FALSE(Shows(kFirstStep));
  EXPECT_THAT(CoveredBy(Notice()), testing::IsEmpty());
  Tap("set_aside_notice/close_btn");
  Until(2, kFirstStep);
}

TEST_F(SetAsideNotice, TellsThatTheLatestProgressCouldNotBeReadAndThenOfTheRecordsStartedAfresh) {
  Start();
  Until(2, kFirstStep);
  Prefs().NoteSetAside({.key = std::string(SetAsidePart::kRecentCommits), .copy = "save.db.damaged"});
  Step();
  Expect("Your latest progress could not be read, so play goes on from before it");
  Expect("The old data is kept as save.db.damaged.");
  Prefs().NoteSetAside(
      {.key = std::string(KeyUtils::UNCLAIMED_REWARDS), .copy = "UNCLAIMED_REWARDS_DAMAGED_1"});
  Step();
  Expect("Your latest progress could not be read, so play goes on from before it");
  Expect(
      "The old data is kept as save.db.damaged.\n\nStarted afresh, with the old data kept under the name in "
      "brackets:\n•");
  Expect("(UNCLAIMED_REWARDS_DAMAGED_1)");
  EXPECT_FALSE(Shows(kFirstStep));
  Tap("set_aside_notice/close_btn");
  Until(2, kFirstStep);
}

TEST_F(SetAsideNotice, TakesEveryTapButItsOwnEvenOverADialogAndLiesApartFromTheSaveNoticeAndTheBars) {
  windowSize = {2400, 1080};
  seededPreferences["TUTORIAL"] = R"({"0":5})";
  Start();
  disk.Fail(FailingDisk::Fault::Full);
  DataPlayer::GetModule<PlayerMoney>().AddOne(MoneyType::Coin, 1);
  for (const SetAsidePart& part : EveryPart()) Prefs().NoteSetAside(part);
  Step();
  // The shade takes every tap, but what lies under the panel itself can no longer be read whole.
  const auto expectAlone = [this](std::string_view where, std::initializer_list<std::string_view> apart) {
    SCOPED_TRACE(where);
    EXPECT_TRUE(Notice().IsActive());
    EXPECT_THAT(Reachable(), testing::ElementsAre("close_btn"));
    for (const std::string_view name : apart) {
      EXPECT_FALSE(Notice().WorldBounds().Overlaps(Find(name).WorldBounds())) << name;
    }
  };
  for (const SystemLanguage language : kSheetLanguages) {
    Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(language));
    Step();
    expectAlone(Locale::GetCultureInfoByLanguage(language).name,
                {"save_notice/notice", "home_main/top_bar", "home_main/bottom_bar"});
  }
  Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(SystemLanguage::English));

  // A dialog that the game opens by itself waits under the notice, which would else leave the way open.
  ShowRewardToast({});
  Wait(1);
  expectAlone("over a dialog", {"save_notice/notice"});
  Tap("set_aside_notice/close_btn");
  Tap("ui_show_reward/close_rewards");
  Tap("play_campaign_button");
  Tap("fight_button");
  UntilReachable(10, "roll_btn");
  Prefs().NoteSetAside(
      {.key = std::string(KeyUtils::UNCLAIMED_REWARDS), .copy = "UNCLAIMED_REWARDS_DAMAGED_2"});
  Step();
  expectAlone("battle", {"save_notice/notice", "roll_btn"});
  EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Trying again")));
  disk.Heal();
  Step();
}

TEST_F(SetAsideNotice, ShowsAPathAsItIs) {
  constexpr const char* kFolder = "/tmp/<color=#ff000000>x</color>";
  Start();
  Prefs().NoteSetAside({.key = "", .copy = fmt::format("{}/save.db.damaged", kFolder)});
  Step();
  EXPECT_THAT(Find("set_aside_notice/body_text").Require<Text>().PlainText(), testing::EndsWith(kFolder));
}

struct Told {
  const char* name;
  std::vector<SetAsidePart> parts;
};

void PrintTo(const Told& told, std::ostream* out) { *out << told.name; }

class EachTale : public SetAsideNotice, public testing::WithParamInterface<Told> {};

TEST_P(EachTale, ReadsWholeInEveryLanguageAndSceneOnASmallScreen) {
  windowSize = {1024, 768};
  seededPreferences["TUTORIAL"] = R"({"0":5})";
  Start();
  for (const SetAsidePart& part : GetParam().parts) Prefs().NoteSetAside(part);
  Step();
  ExpectFitsEverywhere();
}

INSTANTIATE_TEST_SUITE_P(Notice, EachTale,
                         testing::Values(Told{"WholeSave", {{"", "save.db.unreadable-12"}}},
                                         Told{"TwoParts",
                                              {{"UNCLAIMED_REWARDS", "UNCLAIMED_REWARDS_DAMAGED_1"},
                                               {"DAILY_REWARD_DATA", "DAILY_REWARD_DATA_DAMAGED_1"}}},
                                         Told{"EveryPart", EveryPart()},
                                         Told{"LatestProgress", {{"-wal", "save.db.damaged-12"}}},
                                         Told{"LatestProgressAndTwoParts",
                                              {{"-wal", "save.db.damaged-12"},
                                               {"UNCLAIMED_REWARDS", "UNCLAIMED_REWARDS_DAMAGED_1"},
                                               {"DAILY_REWARD_DATA", "DAILY_REWARD_DATA_DAMAGED_1"}}}),
                         [](const auto& test) { return test.param.name; });

TEST_F(SetAsideNotice, ReadsWholeWithTheLongPathOfARealFolder) {
  namespace fs = std::filesystem;
  windowSize = {1024, 768};
  seededPreferences["TUTORIAL"] = R"({"0":5})";
  fs::path folder = fs::path(options.saveFile).parent_path();
  for (const char* name : {"Saved Games", "Mergehold - a folder name of the player's own choosing",
                           "backups from the old laptop", "March 2025"}) {
    folder /= name;
  }
  fs::create_directories(folder);
  options.saveFile = (folder / "save.db").string();
  WriteTextFile(options.saveFile, "no database");
  Start();
  Wait(1);
  ASSERT_GT((folder / "save.db.damaged").string().size(), 140);
  Expect(folder.string());
  ExpectFitsEverywhere();
}

}  // namespace
}  // namespace mergehold
