/*
 * Checks how texts are looked up by category and key, how the culture is chosen, and how labels
 * pick up both. The fixture defines an English and a smaller French sheet, so that missing keys
 * and missing sheets can be provoked. Sheets are kept once looked up and dropped when the culture
 * changes, which makes the order of calls matter.
 */
#include "framework/localization/localization.h"

#include "engine/ui/text.h"
#include "framework_test.h"

namespace mergehold {
namespace {

class LocalizationTest : public FrameworkTest {
 protected:
  LocalizationTest() {
    Assets().Define("Localization/en/test", ToJson(LanguageData{{{"hi", "Hello"}, {"blank", ""}}}));
    Assets().Define("Localization/fr/test", ToJson(LanguageData{{{"hi", "<color=red>Été</color> Ёж 勝"}}}));
  }

  Localization& texts = Localization::Current();
};

TEST_F(LocalizationTest, WhatIsMissingShowsItsKey) {
  EXPECT_EQ(texts.Get("test", "bye"), "#test-bye");
  EXPECT_EQ(texts.Get("absent", "hi"), "#absent-hi");
  EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("category: test, Key is not exist: bye",
                                                    HasSubstr("Key is not exist: absent-hi ")));
  EXPECT_EQ(FailureOf([&] { texts.Get("", "hi"); }), "category is empty");
}

TEST_F(LocalizationTest, OnlyANewCultureDropsTheSheetsAndIsAnnounced) {
  int changes = 0;
  texts.CultureInfoChanged.Connect(&owner, [&] { ++changes; });
  // Looks the sheet up before it exists, so that its absence is remembered.
  texts.Get("late", "hi");
  Assets().Define("Localization/en/late", ToJson(LanguageData{{{"hi", "Hello"}}}));

  // English is already in use and an empty name changes nothing, so neither call drops the sheets
  // or counts as a change.
  texts.SetLocalCultureInfo({"en"});
  texts.SetLocalCultureInfo({});
  EXPECT_EQ(texts.Get("late", "hi"), "#late-hi");
  texts.SetLocalCultureInfo({"fr"});
  texts.SetLocalCultureInfo({"en"});
  EXPECT_EQ(texts.Get("late", "hi"), "Hello");
  EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, SavedLanguageNumbersKeepTheirCultures) {
  // The numbers stand in saved data, so a culture must not move to another one. 42 and -1 fall
  // back to the culture passed in, each with its own warning.
  const std::pair<int, std::string> cases[] = {{0, "af"},     {6, "zh-CN"},  {10, "en"},
                                               {20, "id"},    {30, "ru"},    {40, "zh-CN"},
                                               {41, "zh-TW"}, {42, "given"}, {-1, "given"}};
  for (const auto& [number, culture] : cases) {
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage{number}, {"given"}).name, culture);
  }
  EXPECT_THAT(log.Take(LogLevel::Warning),
              ElementsAre(HasSubstr("is Unknown"), HasSubstr("cannot be found!")));
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageWhenTheyAreEnabled) {
  // A plain string names category and key at once; with an object, the label's own text is the
  // key. Changing case covers accents and Cyrillic but leaves the tags alone. A blank text shows
  // its key with an underscore, a missing one with a hyphen, and a label without a key stays
  // empty.
  const struct {
    std::string text, helper, english, french;
  } cases[] = {
      {"", R"("test/hi")", "Hello", "<color=red>Été</color> Ёж 勝"},
      {"hi", R"({"category": "test", "caseSelect": "UpperCase"})", "HELLO", "<color=red>ÉTÉ</color> ЁЖ 勝"},
      {"hi", R"({"category": "test", "caseSelect": "LowerCase"})", "hello", "<color=red>été</color> ёж 勝"},
      {"", R"("test/blank")", "#test_blank", "#test-blank"},
      {"", R"({"category": "test"})", "", ""},
  };
  for (const auto& [text, helper, english, french] : cases) {
    // The case before left the language at French.
    texts.SetLocalCultureInfo({"en"});
    SceneObject& label =
        Build(fmt::format(R"({{"Text": {{"text": "{}"}}, "LocalizeHelper": {}}})", text, helper));
    Step();
    texts.SetLocalCultureInfo({"fr"});
    // Still English after the switch: a label reads its text when it is enabled, so it has to be
    // turned off and on.
    EXPECT_EQ(label.Require<Text>().GetText(), english);
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(label.Require<Text>().GetText(), french);
  }
}

}  // namespace
}  // namespace mergehold
