// Which parts of a texture are opaque, so that a renderer may draw them without blending.
#pragma once

#include <cstdint>
#include <vector>

namespace mergehold {

/// Kept in blocks of texels.
class Opacity {
 public:
  Opacity(int width, int height);

  /// Takes the texels of rows `top` onward, four bytes each with alpha last.
  void Take(const uint8_t* texels, int width, int rows, int top);
  /// After the last rows.
  void Finish();
  /// Whether every texel of that rectangle, and every one next to them, is opaque.
  bool Covers(int left, int top, int width, int height) const;

 private:
  static constexpr int kBlock = 16;

  int width_, height_, columns_, rows_;
  /// First whether each block has a texel that is not opaque; then how many such blocks lie above and to the
  /// left of each corner of blocks, a row and a column longer.
  std::vector<uint32_t> clear_;
};

}  // namespace mergehold
