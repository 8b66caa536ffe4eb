// Points, boxes and the transforms between them. In the world and on the canvas, y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mergehold {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

/// Widths along the four sides of a box.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// An upright box.
struct Bounds {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Bounds& b) const {
    return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y;
  }
  Bounds Intersection(const Bounds& b) const {
    return {{std::max(min.x, b.min.x), std::max(min.y, b.min.y)},
            {std::min(max.x, b.max.x), std::min(max.y, b.max.y)}};
  }
  Bounds Union(const Bounds& b) const {
    return {{std::min(min.x, b.min.x), std::min(min.y, b.min.y)},
            {std::max(max.x, b.max.x), std::max(max.y, b.max.y)}};
  }
  bool operator==(const Bounds&) const = default;
};

/// Scale, rotation and translation in the plane, as the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// Scales, then turns from the x axis towards the y axis, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree), sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  /// The smallest upright box around the transformed one.
  Bounds operator*(const Bounds& box) const {
    const Vec2 centre = *this * box.Centre(), half = box.Size() / 2.0f;
    const Vec2 reach(std::abs(x.x * half.x) + std::abs(y.x * half.y),
                     std::abs(x.y * half.x) + std::abs(y.y * half.y));
    return {centre - reach, centre + reach};
  }

  /// Negative when the transform mirrors, zero when it collapses the plane.
  float Determinant() const { return x.x * y.y - y.x * x.y; }
  /// A transform that collapses the plane has no inverse; the answer then sends every point to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace mergehold
