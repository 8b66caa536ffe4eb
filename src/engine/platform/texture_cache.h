// The renderer's copies of textures.
#pragma once

#include <span>
#include <unordered_map>

#include <SDL_render.h>

#include "engine/platform/owned.h"
#include "engine/render/sprite.h"

namespace mergehold {

class TextureCache {
 public:
  using Level = Owned<SDL_Texture, SDL_DestroyTexture>;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// The texture at its full size and, when it is a file, at a half and a quarter of that. Empty when the
  /// upload failed, which is logged once.
  std::span<const Level> Levels(const Texture& texture);
  /// Frees the copies of textures that no longer exist.
  void Sweep();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Handle<const Texture> source;
    int revision = 0;
    std::vector<Level> levels;
  };

  std::vector<Level> UploadLevels(const Texture& texture) const;
  Level Upload(int width, int height, const void* pixels) const;

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace mergehold
