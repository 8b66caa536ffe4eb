/*
 * Checks text from bytes to quads: escaping for one-line output, colour tags, line breaking,
 * fitting, glyph lookup and the atlas. The Label fixture shows a 40-unit outlined text in a box of
 * the wanted size. Layout tests read the text's measurements, while drawing tests count or compare
 * the quads that reach the draw list.
 */
#include "engine/core/utf8.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text_layout.h"
#include "engine/ui_test.h"

namespace mergehold {
namespace {

TEST(OneLine, EscapesWhatWouldSplitTheLineOrCommandTheTerminalAndKeepsEveryCharacter) {
  // The C1 controls U+0085 and U+009B are escaped by code point, but broken bytes one by one. A
  // genuine U+FFFD stays as it is and must not be taken for a decoding failure.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain Ж語🙂", "plain Ж語🙂"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {"\x7f\u0085\u009b", "\\x7f\\u0085\\u009b"},
      // Broken, overlong, surrogate and past the last character: each byte alone.
      {"\xff\xe2\x82", "\\xff\\xe2\\x82"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xef\xbf\xbd", "\xef\xbf\xbd"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(OnOneLine(text), shown) << shown;
}

class Label : public UiTest {
 protected:
  Text& Add(std::string_view text, Vec2 size) {
    auto& label = Show(R"({"Text": {"size": 40, "outline": 4}})").Require<Text>();
    label.Object().SetSize(size);
    label.SetText(text);
    return label;
  }
};

TEST_F(Label, OnlyWellFormedColourTagsAreTags) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a<color=#f00>b<color=#00ff00>c</color>d</color>e", "abcde"},
      {"1 < 2 <color=#f00>3", "1 < 2 3"},
      {"<color=#zz>a</color>", "<color=#zz>a</color>"},
      {"<color=#f00", "<color=#f00"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(Add(text, {}).PlainText(), plain);

  const std::vector<TextRun> runs = SplitAtTags(cases[0].first);
  // The runs are a, b, c, d and e: closing the inner tag brings back the outer red for d, and e
  // has no colour at all.
  EXPECT_EQ(runs[3].color, Color::Parse("#f00"));
  EXPECT_EQ(runs[4].color, std::nullopt);
}

TEST_F(Label, LinesBreakWhereTheScriptAllows) {
  // At size 10 a line of 40 units holds four wide letters. A full stop may not begin a line, so it
  // pulls the character before it down; Korean breaks at the space, and a slash allows a break
  // after it.
  const std::pair<std::string_view, std::u32string_view> cases[] = {{"one two three", U"one two|three|"},
                                                                    {"a\n\nb", U"a||b|"},
                                                                    {"mmmmmm", U"mmmm|mm|"},
                                                                    {"one two !", U"one|two !|"},
                                                                    {"日本語です", U"日本語で|す|"},
                                                                    {"日本語だ。", U"日本語|だ。|"},
                                                                    {"전투 시작하기", U"전투|시작하기|"},
                                                                    {"/a/mmmm", U"/a/|mmmm|"}};
  for (const auto& [text, expected] : cases) {
    // A minScale of 1 forbids shrinking, so a word that is too long has to be split.
    const TextLayout layout(text, {.size = 10, .minScale = 1}, {40, 0});
    std::u32string lines;
    for (const TextLayout::Line& line : layout.lines) {
      for (size_t i = line.begin; i < line.end; ++i) lines += layout.letters[i].character;
      // The bar closes each line, which makes an empty one visible.
      lines += U'|';
    }
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST_F(Label, ShrinksRatherThanSplitAWordAndSaysWhenThatIsNotEnough) {
  Text& label = Add("Достижения", {160, 200});
  EXPECT_LT(label.FittedSize(), 40);
  // A height of one font size proves that the word was shrunk onto a single line.
  EXPECT_FLOAT_EQ(label.TextBounds().Size().y, label.FittedSize());
  EXPECT_FALSE(label.Overflows());

  label.Object().SetSize(label.PreferredSize());
  EXPECT_EQ(label.FittedSize(), 40);
  // Too small even for the smallest size the text may shrink to.
  label.Object().SetSize({40, 20});
  EXPECT_TRUE(label.Overflows());
}

TEST_F(Label, FindsGlyphsInOtherFacesAndNoticesThoseThatNoneHas) {
  EXPECT_FALSE(Add("Été Бой\n戦闘 전투 战斗", {}).HasMissingGlyph());
  // A private-use character for which the faces have no glyph.
  EXPECT_TRUE(Add("\U0010fffd", {}).HasMissingGlyph());
}

TEST_F(Label, ReadsTheSameWayRoundWhenMirrored) {
  Text& label = Add("Lv 3", {200, 60});
  // Copied out, because the next Draw fills the same list again.
  const Vec2 corner = Draw().Quads()[0][0].position;
  label.Object().SetScale({-1, 1});
  EXPECT_LT(Length(Draw().Quads()[0][0].position - corner), 0.01f);
}

TEST_F(Label, NeedsNoFontUntilItIsDrawn) {
  Add("Fight", {200, 60});
  Click({0, 0});
  EXPECT_EQ(VisibleLabels().size(), 1u);
  // Clicking and listing labels must not have created the fonts.
  EXPECT_EQ(Runtime::Find<Fonts>(), nullptr);
}

TEST_F(Label, TheAtlasStaysBoundedHoweverManySizesAreShown) {
  Text& label = Add("Victory", {});
  const auto grow = [&](int stepsPerSize) {
    // About 125 sizes, each needing its own glyphs.
    for (float scale = 1; scale < 6; scale += 0.04f) {
      label.Object().SetScale(scale);
      for (int i = 0; i < stepsPerSize; ++i) {
        Step();
        // Seven letters, each with one quad for the outline and one for the fill.
        EXPECT_EQ(Draw().Quads().size(), 14u);
      }
    }
    return Runtime::Get<GlyphAtlas>().PageCount();
  };
  EXPECT_LE(grow(1), 6u);
  // Runs on the pages that the first pass left, and must stop exactly at the limit.
  EXPECT_EQ(grow(2), GlyphAtlas::kPageLimit);
}

}  // namespace
}  // namespace mergehold
