/*
 * Drives the settings panel through its buttons and checks the sound switches, the choice of
 * language and the language list. The tests tap and scroll, then compare the labels with the state
 * behind them: the audio sources, the current Localization and the stored player setting. A
 * restart or a change of language closes the panel, so the tests open it again before they read
 * it.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/player/player_setting.h"
#include "scenarios/daily/menu_test.h"

namespace mergehold {
namespace {

class SettingsTest : public MenuTest {
 protected:
  bool IsMuted(std::string_view manager) const { return Find(manager).Require<AudioSource>().IsMuted(); }

  // Needs the settings panel to be open. Cells are named after the number of the language, and the
  // wanted one is scrolled to before the tap because it may lie outside the visible rows.
  void Pick(SystemLanguage language) {
    const std::string cell = fmt::format("language_list/Cell {}", static_cast<int>(language));
    Tap("language_btn");
    ScrollTo("language_list", cell);
    Tap(cell);
  }
};

TEST_F(SettingsTest, SoundAndMusicSwitchApartAndSurviveARestart) {
  Start();
  Tap("setting");
  Tap("sound_btn");
  EXPECT_EQ(TextOf("sound_btn/off"), "Off");
  EXPECT_EQ(TextOf("music_btn/on"), "On");
  EXPECT_TRUE(IsMuted("sound_manager"));
  EXPECT_FALSE(IsMuted("music_manager"));

  Tap("sound_btn");
  Tap("music_btn");
  // The first pass checks the switches as just set, the second the same state after a restart.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(TextOf("sound_btn/on"), "On");
    EXPECT_EQ(TextOf("music_btn/off"), "Off");
    EXPECT_FALSE(IsMuted("sound_manager"));
    EXPECT_TRUE(IsMuted("music_manager"));
    Restart();
    Tap("setting");
  }
}

TEST_F(SettingsTest, ThePanelNamesTheLanguageInUse) {
  Start();
  Tap("setting");
  EXPECT_EQ(TextOf("language_btn"), "English");

  // The second shares its culture with "Chinese", which comes earlier in the list.
  for (const SystemLanguage language : {SystemLanguage::French, SystemLanguage::ChineseSimplified}) {
    Pick(language);
    EXPECT_FALSE(CanReach("language_btn")) << "the scene was not reloaded";
    EXPECT_EQ(Localization::Current().localCultureInfo(), Locale::GetCultureInfoByLanguage(language));
    Tap("setting");
    // The culture check above would pass for either Chinese entry; only the name tells which row
    // was taken.
    EXPECT_EQ(TextOf("language_btn"), Locale::LanguageName(language));
    EXPECT_EQ(TextOf("ui_setting/ribbon/title"), Localization::Current().Get("setting", "setting_title"));
  }

  // After a restart the stored setting still holds the picked language while the button names
  // English, so the two are checked apart.
  Restart();
  Tap("setting");
  EXPECT_EQ(DataPlayer::GetModule<PlayerSetting>().GetCurrentLanguage(),
            static_cast<int>(SystemLanguage::ChineseSimplified));
  EXPECT_EQ(TextOf("language_btn"), "English");
}

TEST_F(SettingsTest, TheListHoldsEachLanguageOnceOnEveryShowing) {
  Start();
  for (int showing = 0; showing < 2; ++showing) {
    Tap("setting");
    Tap("language_btn");
    auto& list = Find("language_list").Require<RecyclingList>();
    std::set<std::string> names;
    // Each row is jumped to and given a frame before its text is read. The set drops duplicates,
    // so 43 names from rows 0 to 42 mean that no language comes twice.
    for (int row = 0; row < 43; ++row) {
      list.JumpToDataIndex(row);
      Step();
      names.insert(list.CellAt(row)->GetInChildren<Text>()->GetText());
    }
    EXPECT_EQ(names.size(), 43);
    EXPECT_EQ(list.CellAt(43), nullptr);
    Tap("language_picker/close_btn");
    Tap("close_btn");
  }
}

}  // namespace
}  // namespace mergehold
