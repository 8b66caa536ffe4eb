// The renderer's copies of textures. Each level is uploaded when it is first drawn.
#pragma once

#include <map>

#include <SDL_render.h>

#include "engine/platform/owned.h"
#include "engine/render/sprite.h"

namespace mergehold {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  static size_t LevelCount(const Texture& texture);
  /// The texture halved `level` times. Null when the upload failed, which is logged.
  SDL_Texture* Get(const Texture& texture, size_t level);
  /// Frees the copies of textures that no longer exist or have not been drawn for a while.
  void Sweep();
  void Clear() { entries_.clear(); }

 private:
  using Copy = Owned<SDL_Texture, SDL_DestroyTexture>;

  struct Entry {
    Handle<const Texture> source;
    int revision = 0;
    int64_t lastDrawn = 0;
    Copy copy;
  };

  Copy Upload(const Texture& texture, size_t level) const;

  SDL_Renderer* renderer_;
  std::map<std::pair<const Texture*, size_t>, Entry> entries_;
};

}  // namespace mergehold
