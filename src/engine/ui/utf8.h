// Walking UTF-8 text character by character.
#pragma once

#include <string_view>

namespace mergehold {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Takes the first character off `text`, which must not be empty. A broken sequence loses its first byte and
/// reads as the replacement character.
char32_t TakeCharacter(std::string_view& text);

/// `text` without its last character.
std::string_view WithoutLastCharacter(std::string_view text);

}  // namespace mergehold
