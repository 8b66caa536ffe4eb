/*
 * Shrinks a picture to half its size by averaging blocks of 2 by 2 pixels, weighted by alpha.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

namespace mergehold {

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    // An odd last row or column is paired with itself: of 5 rows, the third block takes row 4
    // twice.
    const int top = 2 * y, bottom = std::min(top + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      unsigned sums[kAlpha] = {}, weights = 0;
      for (const Pixel& pixel : {At(left, top), At(right, top), At(left, bottom), At(right, bottom)}) {
        // One more than the alpha, so that wholly transparent pixels keep the colour bled into them.
        const unsigned weight = pixel[kAlpha] + 1u;
        for (size_t channel = 0; channel < kAlpha; ++channel) sums[channel] += pixel[channel] * weight;
        weights += weight;
      }
      Pixel& mean = half.At(x, y);
      for (size_t channel = 0; channel < kAlpha; ++channel) {
        mean[channel] = static_cast<uint8_t>((sums[channel] + weights / 2) / weights);
      }
      // The weights add up to the alphas plus 4: for 255, 255, 0 and 0, 514 / 4 - 1 = 127.
      mean[kAlpha] = static_cast<uint8_t>(weights / 4 - 1);
    }
  }
  return half;
}

}  // namespace mergehold
