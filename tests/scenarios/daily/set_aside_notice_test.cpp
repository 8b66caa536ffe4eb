// What the player is told when the save, or a part of it, could not be read.
#include <gmock/gmock.h>

#include "framework/localization/localization.h"
#include "game/player/player_money.h"
#include "scenarios/daily/menu_test.h"
#include "scenarios/daily/notice_cover.h"
#include "support/failing_disk.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartsTitle = "Part of your save could not be read";
constexpr const char* kFirstStep = "Monsters are marching on our keep!";
/// A record cut short, as by a write torn half way.
constexpr const char* kTorn = R"({"0":[{"type":0,"id":0,"numb)";

/// A base of its own, so that it outlives the game, which closes its save only when the test ends.
struct OnAFailingDisk {
  FailingDisk disk;
};

class SetAsideNotice : public OnAFailingDisk, public MenuTest {
 protected:
  /// A new game, with the tutorial to come.
  SetAsideNotice() { seededPreferences.erase("TUTORIAL"); }

  SceneObject& Notice() const { return Find("set_aside_notice/notice"); }
};

TEST_F(SetAsideNotice, NamesTheDamagedPartsAndTheirCopiesUntilClosedWhileTheTutorialWaits) {
  seededPreferences["INVENTORY_DATA"] = kTorn;
  seededPreferences["RESOURCE_DATA"] = kTorn;
  Start();
  Wait(2);
  for (const char* told : {kPartsTitle,
                           "Started afresh: Coins, gems and stamina · Inventory. The old data is kept as "
                           "RESOURCE_DATA_DAMAGED_1 · INVENTORY_DATA_DAMAGED_1."}) {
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
      {kTorn, "Started afresh: Inventory. The old data is kept as INVENTORY_DATA_DAMAGED_1."},
      // An emptied record leaves no bytes to keep.
      {"", "Started afresh: Inventory. It was empty, so there was nothing to keep."},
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
    Expect(fmt::format("The old data is kept as {}.", copy.string()));
    EXPECT_FALSE(Shows(kFirstStep));
    EXPECT_TRUE(fs::exists(copy));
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

TEST_F(SetAsideNotice, LiesBesideTheSaveNoticeOverNoControlOrTitleAndStepsAsideForDialogs) {
  seededPreferences["TUTORIAL"] = R"({"0":5})";
  seededPreferences["INVENTORY_DATA"] = kTorn;
  Start();
  disk.Fail(FailingDisk::Fault::Full);
  DataPlayer::GetModule<PlayerMoney>().AddOne(MoneyType::Coin, 1);
  Step();
  const auto expectApart = [this](std::string_view where) {
    SCOPED_TRACE(where);
    EXPECT_TRUE(Notice().IsActive());
    EXPECT_FALSE(Notice().WorldBounds().Overlaps(Find("save_notice/notice").WorldBounds()));
    EXPECT_THAT(CoveredBy(Notice()), testing::IsEmpty());
    EXPECT_THAT(CoveredBy(Find("save_notice/notice")), testing::IsEmpty());
  };
  for (const char* tab : {"shop", "inventory", "recruit", "world"}) {
    Tap(fmt::format("home_main/{}", tab));
    expectApart(tab);
  }
  for (const char* opener :
       {"daily_reward", "daily_quest", "free_gift", "on_click_setting", "select_map_btn"}) {
    Tap(opener);
    EXPECT_FALSE(Shows(kPartsTitle)) << opener;
    Tap("close_btn");
    Expect(kPartsTitle);
  }
  Tap("play_campaign_button");
  EXPECT_FALSE(Shows(kPartsTitle));
  Tap("fight_button");
  UntilReachable(10, "roll_btn");
  expectApart("battle");
  EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Trying again")));
  disk.Heal();
  Step();
}

struct Told {
  const char* name;
  std::vector<SetAsidePart> parts;
};

void PrintTo(const Told& told, std::ostream* out) { *out << told.name; }

class EachTale : public SetAsideNotice, public testing::WithParamInterface<Told> {};

TEST_P(EachTale, FitsInEveryLanguageAndScene) {
  seededPreferences["TUTORIAL"] = R"({"0":5})";
  Start();
  for (const SetAsidePart& part : GetParam().parts) Prefs().NoteSetAside(part);
  Step();
  for (const char* scene : {"UIScene", "GamePlay"}) {
    if (scene != std::string_view("UIScene")) {
      Tap("play_campaign_button");
      Tap("fight_button");
      UntilReachable(10, "roll_btn");
    }
    const std::string english = TextOf("set_aside_notice/title_text");
    for (const SystemLanguage language : kSheetLanguages) {
      Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(language));
      Step();
      SCOPED_TRACE(scene);
      if (language != SystemLanguage::English) {
        EXPECT_NE(TextOf("set_aside_notice/title_text"), english);
      }
      for (const char* name : {"set_aside_notice/title_text", "set_aside_notice/body_text"}) {
        ExpectFits(Find(name).Require<Text>());
      }
    }
    Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(SystemLanguage::English));
  }
}

INSTANTIATE_TEST_SUITE_P(Notice, EachTale,
                         testing::Values(Told{"WholeSave", {{"", "save.db.unreadable-12"}}},
                                         Told{"TwoParts",
                                              {{"UNCLAIMED_REWARDS", "UNCLAIMED_REWARDS_DAMAGED_1"},
                                               {"DAILY_REWARD_DATA", "DAILY_REWARD_DATA_DAMAGED_1"}}}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace mergehold
