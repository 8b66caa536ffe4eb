/*
 * Converts between PNG files and Bitmap through SDL_image, with pixels in RGBA byte order in
 * memory whatever the file's own format. Reading and writing both prepare the codec first, and
 * both end in the same throw, which carries SDL's latest error text.
 */
#include "engine/platform/png_file.h"

#include <mutex>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/platform/owned.h"

namespace mergehold {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// SDL would do this by itself at the first file, but not safely when several threads get there together.
void PrepareCodec() {
  static std::once_flag once;
  std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

[[noreturn]] void Fail(const std::string& verb, const std::filesystem::path& file) {
  throw std::runtime_error("cannot " + verb + " the picture " + file.string() + ": " + SDL_GetError());
}

}  // namespace

Bitmap ReadPng(const std::filesystem::path& file) {
  PrepareCodec();
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface) Fail("read", file);
  Bitmap bitmap(surface->w, surface->h);
  // Both row lengths are passed because the surface's rows may be padded.
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.BytesPerRow()) != 0) {
    Fail("read", file);
  }
  return bitmap;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  PrepareCodec();
  constexpr int kBitsPerPixel = 32;
  // The surface borrows the bitmap's pixels and does not free them, so the bitmap must outlive it.
  // The const_cast only satisfies SDL's signature: saving reads the pixels.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()),
                                                           bitmap.width, bitmap.height, kBitsPerPixel,
                                                           bitmap.BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

}  // namespace mergehold
