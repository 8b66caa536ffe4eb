/*
 * Shapes a string into glyphs once, then breaks them into lines at ever smaller ems until they
 * fit. Shape places the letters along one endless line in ems, so a new size only changes the
 * limits, and BreakLines can run again on the same letters. It picks letter ranges, and AddLine
 * records them and grows the extent.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/utf8.h"

namespace mergehold {
namespace {

constexpr float kLineHeight = 1.2f;
/// Puts capitals and digits in the middle of a line's em.
constexpr float kAscent = 0.86f;
constexpr float kShrinkStep = 0.96f;
/// Ems; lets text fit a rectangle that was made from its own preferred size.
constexpr float kTolerance = 0.002f;

// The space is listed so that a run of spaces stays together at the end of a line, where
// BreakLines trims it.
constexpr std::u32string_view kNeverFirst =
    U" !?:;,.)]%»…、。，．：；！？）」』】〉》”’・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([«（「『【〈《“‘";

/// Chinese and Japanese have no spaces between words. Korean has, and breaks at them.
bool IsUnspaced(char32_t c) {
  // Hangul syllables start at 0xac00, between the last two ranges, and so are left out.
  return (c >= 0x2e80 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // A path breaks after a separator, so that a long one wraps by folders.
  return before == U' ' || before == U'-' || before == U'/' || IsUnspaced(before) || IsUnspaced(after);
}

}  // namespace

// The runs are views into `text`, which must outlive them. The bottom of the stack is "no color",
// so a stray closing tag finds a size of 1 and stays text.
std::vector<TextRun> SplitAtTags(std::string_view text) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::vector<TextRun> runs;
  std::vector<std::optional<Color>> colors(1);
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at)) {
    const size_t end = text.find('>', at);
    if (end == text.npos) break;
    const std::string_view tag = text.substr(at, end + 1 - at);
    const std::optional<Color> opened =
        tag.starts_with(kOpen) ? Color::Parse(tag.substr(kOpen.size(), tag.size() - kOpen.size() - 1))
                               : std::nullopt;
    if (!opened && (tag != kClose || colors.size() == 1)) {
      // Steps over this bracket alone, because a real tag may start before the same '>'.
      ++at;
      continue;
    }
    runs.push_back({text.substr(0, at), colors.back()});
    opened ? colors.push_back(opened) : colors.pop_back();
    text.remove_prefix(end + 1);
    at = 0;
  }
  runs.push_back({text, colors.back()});
  return runs;
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 room)
    : em(format.size), lineHeight_(kLineHeight * format.lineSpacing) {
  Shape(text, format);
  // The floor keeps the em above zero, so that the loop ends even for a minScale of 0.
  const float smallest = format.size * std::max(format.minScale, 0.01f);
  const auto limit = [this](float length) { return length > 0 ? length / em + kTolerance : INFINITY; };
  // Size 36 with a minScale of 0.4 tries 36, 34.56 and so on, and lastly exactly 14.4. A split
  // word also calls for a smaller size, even if the lines fit.
  for (;; em = std::max(em * kShrinkStep, smallest)) {
    const bool wordsWhole = BreakLines(format.wrap ? limit(room.x) : INFINITY);
    overflows = extent.x > limit(room.x) || extent.y > limit(room.y);
    if ((wordsWhole && !overflows) || em <= smallest) break;
  }
}

float TextLayout::Baseline(size_t line) const { return kAscent + lineHeight_ * line; }

void TextLayout::Shape(std::string_view text, const TextFormat& format) {
  float pen = 0;
  for (TextRun run : format.richText ? SplitAtTags(text) : std::vector<TextRun>{{text}}) {
    while (!run.text.empty()) {
      const char32_t character = TakeCharacter(run.text);
      if (character == U'\r') continue;
      Fonts& fonts = Fonts::Current();
      // Control characters, line feeds among them, take the glyph of a space.
      const Glyph glyph = fonts.Find(std::max(character, U' '), format.heavy);
      if (!letters.empty()) pen += fonts.Kerning(letters.back().glyph, glyph);
      letters.push_back({character, glyph, run.color, pen});
      pen += glyph.advance;
    }
  }
}

bool TextLayout::BreakLines(float width) {
  lines.clear();
  extent = Vec2(0);
  bool wordsWhole = true;
  size_t begin = 0, lastChance = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t character = letters[i].character;
    if (character == U'\n') {
      AddLine(begin, i);
      begin = i + 1;
      continue;
    }
    if (i > begin && MayBreakBetween(letters[i - 1].character, character)) lastChance = i;
    // Repeats, because what moves down may still be too wide. With letters and spaces of 1 em and
    // a width of 4, "aa bb" breaks at its last letter: lastChance is 3, and the first line is
    // trimmed to "aa". Without a chance in this line, the word is cut before letter i.
    while (i > begin && character != U' ' && Width(begin, i + 1) > width) {
      wordsWhole &= lastChance > begin;
      const size_t next = lastChance > begin ? lastChance : i;
      size_t end = next;
      while (end > begin && letters[end - 1].character == U' ') --end;
      AddLine(begin, end);
      begin = next;
    }
  }
  // Also gives an empty text one line, with a height of 1 em.
  AddLine(begin, letters.size());
  return wordsWhole;
}

void TextLayout::AddLine(size_t begin, size_t end) {
  // Counts the lines above this one, so it must precede the push: two lines at normal spacing make
  // 1 + 1.2 = 2.2.
  extent = {std::max(extent.x, Width(begin, end)), 1 + lineHeight_ * lines.size()};
  lines.push_back({begin, end, Width(begin, end)});
}

float TextLayout::Width(size_t begin, size_t end) const {
  return begin == end ? 0 : letters[end - 1].x + letters[end - 1].glyph.advance - letters[begin].x;
}

}  // namespace mergehold
