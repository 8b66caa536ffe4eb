/*
 * Parses a colour name or a "#" with 3, 4, 6 or 8 hex digits into channels from 0 to 1, and gives
 * nothing for any other text.
 */
#include "engine/core/color.h"

#include <charconv>
#include <utility>

namespace mergehold {

std::optional<Color> Color::Parse(std::string_view html) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"white", "#fff"}, {"black", "#000"},  {"red", "#f00"},  {"green", "#008000"}, {"lime", "#0f0"},
      {"blue", "#00f"},  {"yellow", "#ff0"}, {"cyan", "#0ff"}, {"magenta", "#f0f"},  {"grey", "#808080"}};
  for (const auto& [name, hex] : kNames) {
    // A name becomes its hex form, so both take the same path below.
    if (html == name) html = hex;
  }
  if (!html.starts_with('#')) return std::nullopt;
  html.remove_prefix(1);

  const size_t digits = html.size() <= 4 ? 1 : 2;
  if (html.size() != 3 * digits && html.size() != 4 * digits) return std::nullopt;
  // Alpha stays 1 when the text has only three channels.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < html.size(); ++i) {
    const char* first = html.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at a character that is not a hex digit, so a pointer short of the end means
    // bad input.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // One digit divides by 15 and two by 255, so "f" and "ff" both give 1.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 0xf : 0xff);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace mergehold
