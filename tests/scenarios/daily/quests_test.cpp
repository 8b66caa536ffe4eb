/*
 * Plays the daily quests through their panel: progress is reported by the developer form or set in
 * the wallet, then quests and chests are claimed and the holdings compared. The expected pay is
 * read from the loaded tables, so new amounts there need no change here. The names of cells,
 * chests and tracks do tie the tests to the panel's layout.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "game/player/player_money.h"
#include "scenarios/daily/menu_test.h"

namespace mergehold {
namespace {

class QuestsTest : public MenuTest {
 protected:
  // Copies, because a restart ends the tables' life.
  static auto Quests() { return LoadResourceController::GetDailyQuestCollection()->dataGroups; }
  // Each call returns a fresh copy, which lives to the end of the statement, long enough for the
  // span that DismissRewards takes.
  static auto Chests() { return LoadResourceController::GetChestDailyQuestCollection()->dataGroups; }

  static std::string ClaimButton(size_t row) { return fmt::format("Cell {}/claim_btn", row); }
  static size_t LoginRow() {
    const auto quests = Quests();
    // Both iterators must come from the one local copy. Without a LOGIN quest the result is the
    // number of rows, one past the last, so callers that index with it rely on the table having
    // one.
    return std::ranges::find(quests, QuestType::LOGIN, &DailyQuestData::type) - quests.begin();
  }

  void Report(std::string subject, std::string amount) {
    for (const auto& [name, text] : {std::pair("subject_type_input", subject), {"progress_input", amount}}) {
      // Cleared before typing, so that nothing from an earlier report stays in the field.
      Find(name).Require<TextInput>().SetText("");
      Tap(name);
      Type(text);
    }
    Tap("publish_btn");
  }
};

TEST_F(QuestsTest, ADaysQuestsFillEveryChestAndMidnightStartsThemAfresh) {
  options.developer = true;
  // Three minutes before midnight: the prefix 00:02:5 leaves ten seconds for the start and the
  // tap.
  options.now = ParseLocalTime("2025-03-12T23:57:00");
  Start();
  Tap("daily_quest");
  EXPECT_TRUE(TextOf("quest_info/time_bar").starts_with("00:02:5")) << Screen();
  for (const char* subject : {"1", "2", "3"}) Report(subject, "1000");

  for (size_t row = 0; row < Quests().size(); ++row) {
    ScrollTo("quest_list", ClaimButton(row));
    const Holdings before = Owned();
    Tap(ClaimButton(row));
    DismissRewards(Quests()[row].rewards);
    EXPECT_EQ(Owned(), Plus(before, Quests()[row].rewards)) << row;
    EXPECT_FALSE(CanReach(ClaimButton(row)));
  }
  for (const ChestDailyQuestData& chest : Chests()) {
    const std::string button = fmt::format("chest_{}/claim_chest", chest.id);
    // Worked out before the first tap, so it holds one payment; the second tap on the same chest
    // must add nothing.
    const Holdings paid = Plus(Owned(), chest.rewards);
    Tap(button);
    DismissRewards(chest.rewards);
    Tap(button);
    EXPECT_EQ(Owned(), paid) << button;
  }

  // Claims have to survive a restart: on the same evening neither the chest nor a quest may pay
  // again.
  const Holdings evening = Owned();
  Restart();
  Tap("daily_quest");
  Tap("chest_1/claim_chest");
  EXPECT_FALSE(CanReach("claim_btn"));
  EXPECT_EQ(Owned(), evening);

  // At most 180 s were left of the day, so 200 s carry the running game past midnight, and the new
  // countdown starts from just under 24 hours.
  Wait(200);
  Tap("daily_quest");
  EXPECT_EQ(TextOf("current_point"), "0");
  EXPECT_EQ(Find("chest_1/icon").Require<Image>().sprite, Assets().Load<Sprite>("Icons/chest_closed"));
  EXPECT_TRUE(TextOf("quest_info/time_bar").starts_with("23:5")) << Screen();

  Restart();
  Tap("daily_quest");
  ScrollTo("quest_list", ClaimButton(LoginRow()));
  Tap(ClaimButton(LoginRow()));
  DismissRewards(Quests()[LoginRow()].rewards);
}

TEST_F(QuestsTest, AQuestPaysOnceHoweverItIsPressed) {
  Start();
  Tap("daily_quest");
  const Holdings paid = Plus(Owned(), Quests()[LoginRow()].rewards);
  for (int round = 0; round < 3; ++round) {
    // Emits the signal itself, whether or not the pointer could reach the button, so the claim's
    // own logic has to refuse the second payment. Only the login quest is due after a plain start,
    // hence one reward.
    for (Button* button : Find("quest_list").GetAllInChildren<Button>()) button->clicked.Emit();
  }
  EXPECT_EQ(Owned(), paid);
}

TEST_F(QuestsTest, TheBarFillsSegmentBySegment) {
  Start();
  const auto chests = Chests();
  // Puts the points halfway between two chests. With thresholds of 20 and 45 the range is 25, the
  // points are 20 + 12 = 32, and the second segment shows 12 / 25 = 0.48. The division drops the
  // half, so the check repeats range / 2 instead of expecting 0.5.
  const int range = chests[1].requiredPoint - chests[0].requiredPoint;
  const int points = chests[0].requiredPoint + range / 2;
  DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::DailyQuestPoint, points);
  Tap("daily_quest");

  EXPECT_EQ(TextOf("current_point"), std::to_string(points));
  EXPECT_EQ(Find("track_1/fill").Require<Image>().fillAmount, 1);
  EXPECT_FLOAT_EQ(Find("track_2/fill").Require<Image>().fillAmount, static_cast<float>(range / 2) / range);
  EXPECT_EQ(Find("track_3/fill").Require<Image>().fillAmount, 0);

  const Holdings before = Owned();
  Tap("chest_2/claim_chest");
  EXPECT_EQ(Owned(), before);
}

TEST_F(QuestsTest, EveryShowingOpensOnTheDailyTab) {
  Start();
  Tap("daily_quest");
  // The developer option is not set here, so the form's button must be out of reach.
  EXPECT_FALSE(CanReach("publish_btn"));
  Tap("achievement_tab");
  EXPECT_EQ(TextOf("ui_quest/ribbon/title"), "Achievement");
  EXPECT_FALSE(CanReach("quest_list"));

  Tap("close_btn");
  Tap("daily_quest");
  EXPECT_EQ(TextOf("ui_quest/ribbon/title"), "Daily Quest");
  EXPECT_TRUE(CanReach("quest_list"));
}

TEST_F(QuestsTest, TheDeveloperFormIgnoresWhatIsNoNumber) {
  options.developer = true;
  Start();
  Tap("daily_quest");
  const std::string saved = Prefs().GetString("QUEST_DATA");
  // Nothing at all, trailing letters, a fraction, a number too large for 32 bits, and a word as
  // the subject.
  const std::pair<const char*, const char*> cases[] = {
      {"1", ""}, {"1", "3x"}, {"1", "1.5"}, {"1", "99999999999"}, {"gacha", "1"}};
  for (const auto& [subject, amount] : cases) {
    // Takes out earlier warnings, so that the check below can only find the one this report
    // caused.
    log.Take(LogLevel::Warning);
    Report(subject, amount);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "is no number")) << subject << ", " << amount;
  }
  EXPECT_EQ(Prefs().GetString("QUEST_DATA"), saved);
}

}  // namespace
}  // namespace mergehold
