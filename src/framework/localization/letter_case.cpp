#include "framework/localization/letter_case.h"

namespace mergehold {
namespace {

/// A run of letters whose two cases lie side by side.
struct LetterRun {
  char32_t upper, lower, length;
};

constexpr LetterRun kRuns[] = {{U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7},
                               {U'Œ', U'œ', 1},  {U'Ÿ', U'ÿ', 1},  {U'Α', U'α', 17},
                               {U'Σ', U'σ', 9},  {U'А', U'а', 32}, {U'Ѐ', U'ѐ', 16}};

using Case = char32_t LetterRun::*;

char32_t Convert(char32_t letter, Case from, Case to) {
  for (const LetterRun& run : kRuns) {
    if (letter - run.*from < run.length) return letter - run.*from + run.*to;
  }
  return letter;
}

/// Every letter above takes one or two bytes, the same in both cases, so the text is changed in place.
std::string Convert(std::string text, Case from, Case to) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (const size_t tagEnd = lead == '<' ? text.find('>', i) : text.npos; tagEnd != text.npos) {
      i = tagEnd;
    } else if (lead < 0x80) {
      text[i] = static_cast<char>(Convert(lead, from, to));
    } else if ((lead & 0xe0) == 0xc0 && i + 1 < text.size()) {
      const char32_t letter = Convert((lead & 0x1f) << 6 | (text[i + 1] & 0x3f), from, to);
      text[i] = static_cast<char>(0xc0 | letter >> 6);
      text[++i] = static_cast<char>(0x80 | (letter & 0x3f));
    }
  }
  return text;
}

}  // namespace

std::string ToUpperCase(std::string text) {
  return Convert(std::move(text), &LetterRun::lower, &LetterRun::upper);
}

std::string ToLowerCase(std::string text) {
  return Convert(std::move(text), &LetterRun::upper, &LetterRun::lower);
}

}  // namespace mergehold
