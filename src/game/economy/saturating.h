// Arithmetic on stored numbers, which a save file may have set to anything.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace mergehold {

/// `a + b`, or the limit of `T` that the sum would pass.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  constexpr T kMin = std::numeric_limits<T>::min();
  constexpr T kMax = std::numeric_limits<T>::max();
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

}  // namespace mergehold
