// Colours and their HTML notation.
#pragma once

#include <optional>
#include <string_view>

namespace mergehold {

/// Channels from 0 to 1. The default is opaque white, which as a tint changes nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic name such as "white".
  static std::optional<Color> Parse(std::string_view html);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace mergehold
