/*
 * Marks each 16-texel block that holds a texel with alpha below 255, then turns the marks into
 * prefix sums, so that a rectangle is checked with four lookups. The calls must run in order:
 * `Take` for the rows, `Finish` once, then `Covers`, since both stages share `clear_` with
 * different row strides.
 */
#include "engine/render/opacity.h"

#include <algorithm>
#include <cstddef>

namespace mergehold {

Opacity::Opacity(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kBlock - 1) / kBlock),
      rows_((height + kBlock - 1) / kBlock),
      clear_(static_cast<size_t>(columns_ + 1) * (rows_ + 1)) {}

void Opacity::Take(const uint8_t* texels, int width, int rows, int top) {
  for (int y = 0; y < rows; ++y) {
    uint32_t* blocks = &clear_[static_cast<size_t>((top + y) / kBlock) * columns_];
    const uint8_t* alpha = texels + static_cast<size_t>(y) * width * 4 + 3;
    for (int x = 0; x < width; ++x, alpha += 4) {
      if (*alpha != 0xff) blocks[x / kBlock] = 1;
    }
  }
}

void Opacity::Finish() {
  // The marks are packed `columns_` to a row while the sums have one more entry per row, so they
  // need a vector of their own.
  std::vector<uint32_t> sums(clear_.size());
  const auto sum = [&](int column, int row) -> uint32_t& {
    return sums[static_cast<size_t>(row) * (columns_ + 1) + column];
  };
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      sum(column + 1, row + 1) = clear_[static_cast<size_t>(row) * columns_ + column] + sum(column, row + 1) +
                                 sum(column + 1, row) - sum(column, row);
    }
  }
  clear_ = std::move(sums);
}

bool Opacity::Covers(int left, int top, int width, int height) const {
  if (width <= 0 || height <= 0) return false;
  // The rectangle grows by a texel on each side: 16 wide from x 16 becomes 15 up to 33, so block
  // columns 0 to 2 must be clear.
  const int first = std::max(left - 1, 0) / kBlock, above = std::max(top - 1, 0) / kBlock;
  const int right = std::min(left + width + 1, width_), bottom = std::min(top + height + 1, height_);
  if (right <= first * kBlock || bottom <= above * kBlock) return false;
  const int end = (right + kBlock - 1) / kBlock, below = (bottom + kBlock - 1) / kBlock;
  const auto sum = [&](int column, int row) {
    return clear_[static_cast<size_t>(row) * (columns_ + 1) + column];
  };
  return sum(end, below) - sum(first, below) - sum(end, above) + sum(first, above) == 0;
}

}  // namespace mergehold
