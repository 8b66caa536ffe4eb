// A picture in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mergehold {

struct Bitmap {
  /// Red, green, blue and straight alpha.
  using Pixel = std::array<uint8_t, 4>;
  static constexpr size_t kAlpha = 3;

  Bitmap() = default;
  /// Starts out transparent.
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int BytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

  /// Half as wide and high, rounded up. Each pixel's colour counts by how opaque it is.
  Bitmap Halved() const;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;  ///< Rows from the top.
};

}  // namespace mergehold
