// The colours that code gives to texts, and their rich-text tags.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace mergehold::ColorUtils {

inline constexpr char Color1[] = "#FFFFFF";
inline constexpr char Color2[] = "#A7B7E0";
inline constexpr char Color3[] = "#60FF00";
inline constexpr char Color4[] = "#8f8c84";
inline constexpr char Color5[] = "#fd3e3e";
inline constexpr char ColorLockMap[] = "#808080";

/// `content` in a colour tag, or alone when `hexColor` is no colour.
std::string GetStringWithColor(std::string_view hexColor, std::string_view content);
/// White when `hexColor` is no colour.
Color GetColorWithHex(std::string_view hexColor);

}  // namespace mergehold::ColorUtils
