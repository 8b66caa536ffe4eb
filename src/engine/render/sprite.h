// Pictures: textures, and the named pieces of them that the content build packs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace mergehold {

class AssetStore;

/// An image that the renderer uploads when it is first drawn: packed files, or pixels that the game makes.
struct Texture : Tracked {
  int width = 0, height = 0;
  std::string file;  ///< See texture_file.h.
  /// RGBA rows with straight alpha, when there is no file. Raise `revision` after changing them.
  std::vector<uint8_t> pixels;
  int revision = 0;
};

/// One drawing, or one part of a rig's drawing. Its measures are the drawing's: SVG units, y downward.
struct Sprite {
  static std::shared_ptr<const Sprite> Load(AssetStore& store, const std::string& path);

  const Texture* texture = nullptr;
  Bounds uv;     ///< Where `area` lies in the texture, from (0, 0) at its top left to (1, 1).
  Vec2 size{0};  ///< Of the whole drawing.
  Bounds area;   ///< What the texture holds: the whole drawing, or for a part the box around it.
  Insets slice;  ///< The borders that a nine-slice image keeps unstretched.
};

}  // namespace mergehold
