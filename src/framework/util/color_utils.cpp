/*
 * Turns hex colour strings into rich-text tags or colour values, with a fallback for text that
 * does not parse.
 */
#include "framework/util/color_utils.h"

#include "engine/core/log.h"

namespace mergehold::ColorUtils {

std::string GetStringWithColor(std::string_view hexColor, std::string_view content) {
  if (!Color::Parse(hexColor)) return std::string(content);
  // The tag carries `hexColor` as written, not the parsed colour.
  return fmt::format("<color={}>{}</color>", hexColor, content);
}

Color GetColorWithHex(std::string_view hexColor) {
  const std::optional<Color> color = Color::Parse(hexColor);
  if (!color) Log::Info("GetColorWithHex: Convert hex fail");
  return color.value_or(Color{});
}

}  // namespace mergehold::ColorUtils
