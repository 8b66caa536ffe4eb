#include "engine/platform/texture_cache.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/sdl_check.h"
#include "engine/render/texture_file.h"

namespace mergehold {
namespace {

/// Long enough to span the lull between two rounds of a battle.
constexpr int kStepsKept = 20 * Time::kStepsPerSecond;

}  // namespace

size_t TextureCache::LevelCount(const Texture& texture) { return texture.file.empty() ? 1 : kTextureLevels; }

SDL_Texture* TextureCache::Get(const Texture& texture, size_t level) {
  Entry& entry = entries_[{&texture, level}];
  if (!entry.source || entry.revision != texture.revision) {
    entry = {&texture, texture.revision};
    Guarded([&] { entry.copy = Upload(texture, level); });
  }
  entry.lastDrawn = Time::Frame();
  return entry.copy.get();
}

void TextureCache::Sweep() {
  std::erase_if(entries_, [](const auto& keyed) {
    return !keyed.second.source || Time::Frame() - keyed.second.lastDrawn > kStepsKept;
  });
}

TextureCache::Copy TextureCache::Upload(const Texture& texture, size_t level) const {
  if (texture.file.empty()) return Upload(texture.width, texture.height, texture.pixels.data());
  const Bitmap bitmap = ReadTextureLevel(texture.file, level);
  return Upload(bitmap.width, bitmap.height, bitmap.pixels.data());
}

TextureCache::Copy TextureCache::Upload(int width, int height, const void* pixels) const {
  Copy copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  const int bytesPerRow = width * static_cast<int>(sizeof(Bitmap::Pixel));
  CheckSdl(copy && SDL_UpdateTexture(copy.get(), nullptr, pixels, bytesPerRow) == 0,
           "cannot upload a texture");
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  return copy;
}

}  // namespace mergehold
