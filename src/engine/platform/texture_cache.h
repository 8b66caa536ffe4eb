// The renderer's copies of textures. Each level is uploaded when it is first drawn.
#pragma once

#include <map>
#include <optional>

#include <SDL_render.h>

#include "engine/platform/owned.h"
#include "engine/render/opacity.h"
#include "engine/render/sprite.h"

namespace mergehold {

class TextureCache {
 public:
  /// Measures the opacity of the textures when `measureOpacity`.
  TextureCache(SDL_Renderer* renderer, bool measureOpacity)
      : renderer_(renderer), measureOpacity_(measureOpacity) {}

  struct Level {
    SDL_Texture* copy;
    const Opacity* opacity;  ///< Null when not measured.
  };

  static size_t LevelCount(const Texture& texture);
  /// The texture halved `level` times. Its copy is null when the upload failed, which is logged.
  Level Get(const Texture& texture, size_t level);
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
    std::optional<Opacity> opacity;
  };

  void Upload(const Texture& texture, size_t level, Entry& entry) const;

  SDL_Renderer* renderer_;
  bool measureOpacity_;
  std::map<std::pair<const Texture*, size_t>, Entry> entries_;
};

}  // namespace mergehold
