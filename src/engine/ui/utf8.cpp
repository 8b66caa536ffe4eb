/*
 * Decodes UTF-8 from the front of a view and trims it from the back, moving the view's ends
 * without copying.
 */
#include "engine/ui/utf8.h"

#include <bit>
#include <cstdint>

namespace mergehold {
namespace {

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length: 0xe2 starts three bytes, and e2 82 ac becomes
  // 0x20ac. A count of 1 marks a stray continuation byte.
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  char32_t character = lead & (0x7f >> length);
  for (char byte : text.substr(0, length - 1)) {
    if (!IsContinuation(byte)) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3f);
  }
  text.remove_prefix(length - 1);
  return character;
}

std::string_view WithoutLastCharacter(std::string_view text) {
  while (!text.empty() && IsContinuation(text.back())) text.remove_suffix(1);
  if (!text.empty()) text.remove_suffix(1);
  return text;
}

}  // namespace mergehold
