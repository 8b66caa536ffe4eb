// One SVG of the art, with what its root and its parts say. See docs/art.md.
#pragma once

#include <array>

#include "cache.h"

namespace mergehold::pack {

struct Drawing {
  /// Throws `std::runtime_error` when the root lacks its size or has a malformed attribute.
  explicit Drawing(fs::path svg);

  /// The name of the sprite that a part becomes, within its folder.
  std::string SpriteName(const std::string& part) const;
  /// A PNG of the drawing's whole canvas, on which only `part` shows.
  fs::path Draw(const std::string& part, const Cache& cache) const;

  fs::path file;
  std::string text;
  float width = 0, height = 0;
  float scale = 1;
  std::array<float, 4> slice{};
  /// The ids of a rig's parts. Any other drawing has the one part "", which is all of it.
  std::vector<std::string> parts;
};

}  // namespace mergehold::pack
