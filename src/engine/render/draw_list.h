// One frame as the renderer takes it: textured quads in window pixels, grouped into batches.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace mergehold {

enum class Blend { Alpha, Additive };

using PackedColor = std::array<uint8_t, 4>;

inline PackedColor Pack(const Color& color) {
  const auto byte = [](float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct Vertex {
  Vec2 position;  ///< Window pixels from the top left.
  PackedColor color;
  Vec2 uv;
};

/// Four corners, in order around the edge.
using Quad = std::array<Vertex, 4>;

/// A run of quads that can be drawn with one call.
struct Batch {
  const Texture* texture;  ///< Null for plain colour.
  Blend blend;
  Bounds clip;  ///< Window pixels.
  size_t firstQuad, quadCount;
};

class DrawList {
 public:
  /// Empties the list and keeps its memory.
  void Clear() {
    quads_.clear();
    batches_.clear();
  }

  /// Clips the quads that follow.
  void SetClip(const Bounds& pixels) { clip_ = pixels; }

  /// Draws `area`, mapped by `toPixels`, with `uv.min` at `area.min` and `uv.max` at `area.max`.
  void Add(const Texture* texture, const Affine& toPixels, const Bounds& area, const Bounds& uv,
           PackedColor color, Blend blend = Blend::Alpha) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
      batches_.push_back({texture, blend, clip_, quads_.size(), 0});
    }
    ++batches_.back().quadCount;
    const Vec2 corner = toPixels * area.min;
    const Vec2 across = toPixels.x * (area.max.x - area.min.x),
               along = toPixels.y * (area.max.y - area.min.y);
    quads_.push_back({{{corner, color, uv.min},
                       {corner + across, color, {uv.max.x, uv.min.y}},
                       {corner + across + along, color, uv.max},
                       {corner + along, color, {uv.min.x, uv.max.y}}}});
  }

  std::span<const Quad> Quads() const { return quads_; }
  std::span<const Batch> Batches() const { return batches_; }

 private:
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  Bounds clip_;
};

}  // namespace mergehold
