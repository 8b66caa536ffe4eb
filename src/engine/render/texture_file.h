// How the content build hands atlas pages to the renderer: a file for each level, at full, half and quarter
// size. They are run-length coded, which suits flat-shaded art and unpacks many times faster than PNG.
#pragma once

#include <functional>
#include <string>

#include "engine/render/bitmap.h"

namespace mergehold {

/// The padding in the atlases keeps neighbours apart down to the last level.
inline constexpr size_t kTextureLevels = 3;

/// `stem` is the files' path without their ending. Both throw `std::runtime_error`.
void WriteTextureLevels(Bitmap bitmap, const std::string& stem);
/// Hands the picture over a few rows at a time, from the top, since fresh memory for the whole of it would
/// cost more than the unpacking. `height` is that of the whole.
void ReadTextureLevel(const std::string& stem, size_t level,
                      const std::function<void(const Bitmap& strip, int top, int height)>& take);

}  // namespace mergehold
