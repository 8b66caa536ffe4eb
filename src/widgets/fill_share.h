// How full a progress bar is.
#pragma once

#include <cstdint>

namespace mergehold {

/// `part` of `whole`, kept between 0 and 1. A goal of nothing is always reached.
constexpr float FillShare(int64_t part, int64_t whole) {
  if (part >= whole) return 1;
  return part <= 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace mergehold
