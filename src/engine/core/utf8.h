// Walking UTF-8 text character by character, and showing it on one line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mergehold {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Takes the first character off `text`, which must not be empty. A byte that begins no character, as in a
/// broken, overlong or surrogate sequence, is taken alone and reads as the replacement character.
char32_t TakeCharacter(std::string_view& text);

/// `text` without its last character.
std::string_view WithoutLastCharacter(std::string_view text);

/// Hands `piece` each character of `text` as a line shows it that neither splits nor sends a terminal a
/// command: a control character (C0, DEL or C1) as an escape such as `\n`, `\x1b` or `\u0085`, a byte that
/// begins no character as `\xNN`, and every other character as it is.
void ForEachShownCharacter(std::string_view text, const std::function<void(std::string_view)>& piece);

/// `text` as `ForEachShownCharacter` shows it.
std::string OnOneLine(std::string_view text);

}  // namespace mergehold
