#include "engine/platform/texture_cache.h"

#include "engine/core/log.h"
#include "engine/platform/png_file.h"
#include "engine/platform/sdl_check.h"

namespace mergehold {
namespace {

/// The padding in the atlases keeps neighbours apart down to this level.
constexpr size_t kFileLevels = 3;

}  // namespace

std::span<const TextureCache::Level> TextureCache::Levels(const Texture& texture) {
  Entry& entry = entries_[&texture];
  if (!entry.source || entry.revision != texture.revision) {
    entry = {&texture, texture.revision};
    Guarded([&] { entry.levels = UploadLevels(texture); });
  }
  return entry.levels;
}

void TextureCache::Sweep() {
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.source; });
}

std::vector<TextureCache::Level> TextureCache::UploadLevels(const Texture& texture) const {
  std::vector<Level> levels;
  if (texture.file.empty()) {
    levels.push_back(Upload(texture.width, texture.height, texture.pixels.data()));
    return levels;
  }
  for (Bitmap bitmap = ReadPng(texture.file);; bitmap = bitmap.Halved()) {
    levels.push_back(Upload(bitmap.width, bitmap.height, bitmap.pixels.data()));
    if (levels.size() == kFileLevels) return levels;
  }
}

TextureCache::Level TextureCache::Upload(int width, int height, const void* pixels) const {
  Level level(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  const int bytesPerRow = width * static_cast<int>(sizeof(Bitmap::Pixel));
  CheckSdl(level && SDL_UpdateTexture(level.get(), nullptr, pixels, bytesPerRow) == 0, "cannot upload a texture");
  SDL_SetTextureScaleMode(level.get(), SDL_ScaleModeLinear);
  return level;
}

}  // namespace mergehold
