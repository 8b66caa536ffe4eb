/*
 * Keeps uploaded copies of textures, keyed by the texture's address and level. `Get` uploads when
 * an entry is new or its revision is out of date, and stamps it with the current frame. `Sweep`
 * goes by that stamp to drop what is no longer drawn.
 */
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

TextureCache::Level TextureCache::Get(const Texture& texture, size_t level) {
  Entry& entry = entries_[{&texture, level}];
  // An entry whose texture is gone has no source, so a new texture at the same address does not
  // get the old copy.
  if (!entry.source || entry.revision != texture.revision) {
    // Recorded before the upload, so that a failed one is not tried again at each draw, but only
    // after a new revision or a sweep.
    entry = {&texture, texture.revision};
    Guarded([&] { Upload(texture, level, entry); });
  }
  entry.lastDrawn = Time::Frame();
  return {entry.copy.get(), entry.opacity ? &*entry.opacity : nullptr};
}

void TextureCache::Sweep() {
  std::erase_if(entries_, [](const auto& keyed) {
    return !keyed.second.source || Time::Frame() - keyed.second.lastDrawn > kStepsKept;
  });
}

void TextureCache::Upload(const Texture& texture, size_t level, Entry& entry) const {
  Copy copy;
  std::optional<Opacity> opacity;
  const auto putRows = [&](const SDL_Rect& rows, int height, const void* pixels) {
    // The first strip brings the full size, so the texture is created here.
    if (!copy) {
      copy.reset(
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rows.w, height));
      if (measureOpacity_) opacity.emplace(rows.w, height);
    }
    const int bytesPerRow = rows.w * static_cast<int>(sizeof(Bitmap::Pixel));
    CheckSdl(copy && SDL_UpdateTexture(copy.get(), &rows, pixels, bytesPerRow) == 0,
             "cannot upload a texture");
    if (opacity) opacity->Take(static_cast<const uint8_t*>(pixels), rows.w, rows.h, rows.y);
  };
  if (texture.file.empty()) {
    putRows({0, 0, texture.width, texture.height}, texture.height, texture.pixels.data());
  } else {
    ReadTextureLevel(texture.file, level, [&](const Bitmap& strip, int top, int height) {
      putRows({0, top, strip.width, strip.height}, height, strip.pixels.data());
    });
  }
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  if (opacity) opacity->Finish();
  // Handed over only once complete: a failure halfway leaves the entry without a copy.
  entry.copy = std::move(copy);
  entry.opacity = std::move(opacity);
}

}  // namespace mergehold
