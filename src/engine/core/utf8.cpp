/*
 * Decodes UTF-8 strictly, one character at a time, and builds printable text on top of that.
 * TakeCharacter shortens the view it is given by at least one byte, so loops over it end even on
 * broken input. ForEachShownCharacter tells from how much was taken whether a sequence was broken.
 */
#include "engine/core/utf8.h"

#include <bit>
#include <cstdint>

#include <fmt/core.h>

namespace mergehold {
namespace {

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

/// The smallest character that takes a sequence of each length: a smaller one written so is overlong.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kLargestCharacter = 0x10ffff;

bool IsSurrogate(char32_t character) { return character >= 0xd800 && character <= 0xdfff; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  // The leading one bits give the length: 0 for ASCII, 2 to 4 for a lead byte, 1 for a stray
  // continuation byte.
  const size_t length = std::countl_one(lead);
  if (length == 0) {
    text.remove_prefix(1);
    return lead;
  }
  // Masks off the length bits. For C3 A9 this leaves 3, and the loop makes 3 << 6 | 0x29 = 0xE9.
  char32_t character = lead & (0x7f >> length);
  const bool complete = length >= 2 && length <= 4 && text.size() >= length;
  for (size_t i = 1; complete && i < length; ++i) {
    if (!IsContinuation(text[i])) break;
    character = character << 6 | (text[i] & 0x3f);
    if (i + 1 < length) continue;
    // Rejects C0 80, for instance, which decodes to 0 although two bytes must hold at least 0x80.
    if (character < kSmallestOfLength[length] || character > kLargestCharacter || IsSurrogate(character))
      break;
    text.remove_prefix(length);
    return character;
  }
  // Each failure above ends here and costs one byte, so that decoding resumes at the very next
  // one.
  text.remove_prefix(1);
  return kReplacementCharacter;
}

std::string_view WithoutLastCharacter(std::string_view text) {
  while (!text.empty() && IsContinuation(text.back())) text.remove_suffix(1);
  if (!text.empty()) text.remove_suffix(1);
  return text;
}

// An escape is a temporary string, so `piece` must copy what it wants to keep beyond the call.
void ForEachShownCharacter(std::string_view text, const std::function<void(std::string_view)>& piece) {
  constexpr char32_t kDelete = 0x7f, kLastC1 = 0x9f;
  while (!text.empty()) {
    const std::string_view rest = text;
    const char32_t character = TakeCharacter(text);
    const std::string_view bytes = rest.substr(0, rest.size() - text.size());
    // A replacement character that is written as one takes three bytes; a broken sequence loses one.
    if (character == kReplacementCharacter && bytes.size() == 1) {
      piece(fmt::format("\\x{:02x}", static_cast<uint8_t>(bytes[0])));
    } else if (character == '\n') {
      piece("\\n");
    } else if (character == '\r') {
      piece("\\r");
    } else if (character == '\t') {
      piece("\\t");
    } else if (character < 0x20 || character == kDelete) {
      piece(fmt::format("\\x{:02x}", static_cast<uint32_t>(character)));
    } else if (character > kDelete && character <= kLastC1) {
      piece(fmt::format("\\u{:04x}", static_cast<uint32_t>(character)));
    } else {
      piece(bytes);
    }
  }
}

std::string OnOneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  ForEachShownCharacter(text, [&](std::string_view piece) { line += piece; });
  return line;
}

}  // namespace mergehold
