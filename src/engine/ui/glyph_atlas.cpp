/*
 * Keeps rasterized glyphs in texture pages, filled shelf by shelf from row 0. Find answers from
 * stored_ or has Store copy the glyph into the open page; when that is full, EmptyPage makes a
 * page or reuses the one unused for longest. Entries point into the pages, which are held by
 * pointer so that they stay put as pages_ grows.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

#include "engine/core/time.h"

namespace mergehold {
namespace {

/// Small, because a page is uploaded whole each time that a glyph is added to it.
constexpr int kPageSide = 512;
/// Clear pixels round each glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int kMargin = 1;
constexpr int kChannels = 4;
constexpr float kStrokeStepsPerPixel = 4;

}  // namespace

// Pixels start white with zero alpha, and Store writes alpha alone.
void GlyphAtlas::Page::Clear() {
  texture.width = texture.height = kPageSide;
  texture.pixels.assign(kPageSide * kPageSide * kChannels, 255);
  for (size_t i = kChannels - 1; i < texture.pixels.size(); i += kChannels) texture.pixels[i] = 0;
  x = y = shelfHeight = 0;
}

// A glyph too wide for the rest of the shelf starts a new one above the tallest glyph so far: at x
// = 500, a width of 20 exceeds 512, so x returns to 0.
bool GlyphAtlas::Page::MakeRoom(int width, int height) {
  if (x + width > kPageSide) {
    x = 0;
    y += std::exchange(shelfHeight, 0);
  }
  return y + height <= kPageSide;
}

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph, int size, float stroke) {
  // Strokes are rounded up to quarter pixels so that near-equal ones share an entry: 0.3 gives 2
  // steps, or 0.5 pixels.
  const auto strokeSteps = static_cast<uint16_t>(std::ceil(stroke * kStrokeStepsPerPixel));
  // The face starts at bit 48, the index at 32, the size at 16. A size of 65536 or more would
  // spill into the index.
  const uint64_t key =
      uint64_t{glyph.face} << 48 | uint64_t{glyph.index} << 32 | uint64_t(size) << 16 | strokeSteps;
  auto found = stored_.find(key);
  if (found == stored_.end()) {
    const GlyphBitmap bitmap = Fonts::Current().Rasterize(glyph, size, strokeSteps / kStrokeStepsPerPixel);
    found = stored_.emplace(key, Store(bitmap, size)).first;
  }
  if (Page* page = found->second.page) page->lastUsed = Time::Frame();
  return found->second.entry;
}

GlyphAtlas::Stored GlyphAtlas::Store(const GlyphBitmap& bitmap, int size) {
  const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
  // The blank entry is stored as well, so an empty or oversized glyph is not rasterized again.
  if (bitmap.coverage.empty() || std::max(width, height) > kPageSide) return {};
  if (!open_ || !open_->MakeRoom(width, height)) open_ = &EmptyPage();

  Page& page = *open_;
  for (int y = 0; y < bitmap.height; ++y) {
    uint8_t* row = &page.texture.pixels[((page.y + kMargin + y) * kPageSide + page.x + kMargin) * kChannels];
    // The index picks each pixel's fourth byte: 3 for x = 0, 7 for x = 1.
    for (int x = 0; x < bitmap.width; ++x)
      row[(x + 1) * kChannels - 1] = bitmap.coverage[y * bitmap.width + x];
  }
  ++page.texture.revision;

  // With top 10 and a bitmap height of 12, the padded height is 14 and the bottom lies at 10 + 1 -
  // 14 = -3.
  const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top + kMargin - height);
  const float em = size, side = kPageSide;
  const Entry entry{&page.texture,
                    {bottomLeft / em, (bottomLeft + Vec2(width, height)) / em},
                    {Vec2(page.x, page.y + height) / side, Vec2(page.x + width, page.y) / side}};
  page.x += width;
  page.shelfHeight = std::max(page.shelfHeight, height);
  return {entry, &page};
}

GlyphAtlas::Page& GlyphAtlas::EmptyPage() {
  Page* page = nullptr;
  if (pages_.size() >= kPageLimit) {
    page = std::ranges::min_element(pages_, {}, [](const auto& used) { return used->lastUsed; })->get();
  }
  // A page that this frame draws from cannot be given up, even at the limit.
  if (!page || page->lastUsed == Time::Frame()) page = pages_.emplace_back(std::make_unique<Page>()).get();
  // Entries on a reused page must go before it is cleared, or Find would return places that now
  // hold other glyphs.
  std::erase_if(stored_, [page](const auto& stored) { return stored.second.page == page; });
  page->Clear();
  return *page;
}

}  // namespace mergehold
