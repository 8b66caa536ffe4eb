// How a change is spread over its time.
#pragma once

#include "engine/core/fields.h"

namespace mergehold {

enum class Ease { Linear, Smooth, In, Out, InBack, OutBack, Step };

constexpr auto EnumNames(Ease) {
  using enum Ease;
  return std::to_array<EnumName>({{"linear", Linear},
                                  {"smooth", Smooth},
                                  {"in", In},
                                  {"out", Out},
                                  {"in_back", InBack},
                                  {"back", OutBack},
                                  {"step", Step}});
}

/// The share of the change that is done when the share `t` of the time has passed.
constexpr float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // Swings a tenth past the end.
  const auto back = [](float u) { return u * u * ((kOvershoot + 1) * u - kOvershoot); };
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return 1 - back(1 - t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
  }
  return t;
}

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T Mix(const T& from, const T& to, float share) {
  return from * (1 - share) + to * share;
}

}  // namespace mergehold
