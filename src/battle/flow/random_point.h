// Random places on the battlefield.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace mergehold {

inline Vec2 RandomPointIn(const Bounds& area) {
  const float x = Random::Range(area.min.x, area.max.x);
  return {x, Random::Range(area.min.y, area.max.y)};
}

/// To one decimal, halves to even.
inline Vec3 RoundToTenths(Vec2 point) {
  const auto round = [](double value) { return static_cast<float>(std::nearbyint(value * 10) / 10); };
  return {round(point.x), round(point.y), 0};
}

}  // namespace mergehold
