// The glyphs that have been drawn lately, packed into a bounded number of textures.
#pragma once

#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/ui/fonts.h"

namespace mergehold {

class GlyphAtlas {
 public:
  /// Pixels. Larger text is magnified.
  static constexpr int kMaxSize = 256;
  /// Beyond this many, the page that has gone unused the longest is emptied.
  static constexpr size_t kPageLimit = 24;

  struct Entry {
    const Texture* texture = nullptr;  ///< Null for a blank.
    Bounds area;                       ///< In ems from the pen, y upward.
    Bounds uv;
  };

  /// `size` and `stroke` are pixels. The entry's pixels stay at least until the next step.
  Entry Find(const Glyph& glyph, int size, float stroke);
  size_t PageCount() const { return pages_.size(); }

 private:
  /// Filled shelf by shelf from the top left.
  struct Page {
    void Clear();
    bool MakeRoom(int width, int height);

    Texture texture;
    int x = 0, y = 0, shelfHeight = 0;
    int64_t lastUsed = 0;  ///< A step.
  };

  struct Stored {
    Entry entry;
    Page* page = nullptr;
  };

  Stored Store(const GlyphBitmap& bitmap, int size);
  Page& EmptyPage();

  std::vector<std::unique_ptr<Page>> pages_;
  Page* open_ = nullptr;
  std::unordered_map<uint64_t, Stored> stored_;
};

}  // namespace mergehold
