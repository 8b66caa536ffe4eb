/*
 * Every part of every drawing is rendered, cut down to the box it uses and given a spot by Place,
 * which settles all page sizes before any page bitmap exists. WriteAtlas then builds one page at a
 * time: it pastes the pictures, bleeds their colour outwards, writes the page's files and gathers
 * one index line per picture. Place also reorders the pictures, and a picture's page number is
 * both its place in the list of pages and the file name under which that page is written.
 */
#include "atlas.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/png_file.h"
#include "engine/render/texture_file.h"

namespace mergehold::pack {
namespace {

// Bounds shared pages only. The page of a large picture has exactly that picture's size.
constexpr int kPageSide = 2048;
/// A picture with a longer side gets a page to itself.
constexpr int kLargestSharedSide = 1024;
/// The renderer shrinks pages to a quarter, so this much surrounds a picture and cells are multiples of it.
constexpr int kPadding = 4;
/// The transparent rim left around a trimmed part, within which its edge fades when it is drawn small.
constexpr int kTrimMargin = 3;

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// `drawing` points into the list given to WriteAtlas, which must outlive this. The cell around a
// shared picture starts kPadding before `x` and `y`; a large picture keeps both at 0.
struct Picture {
  const Drawing* drawing;
  std::string name;
  Bitmap canvas;
  Box used;  ///< Within the canvas.
  size_t page = 0;
  int x = 0, y = 0;  ///< Where `used` lies on its page.
};

struct Page {
  int width = 0, height = 0;
};

// The box is half-open while it grows: visible columns 10 to 19 give left 10 and right 20, and the
// margin widens that to 7 and 23, so 16 pixels, unless the canvas ends sooner.
Box Trim(const Bitmap& canvas) {
  int left = canvas.width, top = canvas.height, right = 0, bottom = 0;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (canvas.At(x, y)[Bitmap::kAlpha] == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      // Rows come in ascending order, so the latest one is the lowest and needs no comparison.
      top = std::min(top, y), bottom = y + 1;
    }
  }
  // Nothing was visible. Going on from these start values could give a negative size, so one
  // transparent pixel stands for the part.
  if (right == 0) return {0, 0, 1, 1};
  left = std::max(0, left - kTrimMargin), right = std::min(canvas.width, right + kTrimMargin);
  top = std::max(0, top - kTrimMargin), bottom = std::min(canvas.height, bottom + kTrimMargin);
  return {left, top, right - left, bottom - top};
}

// Rounds up to a multiple of kPadding and adds padding on both sides: 10 pixels become 12, then
// 20.
int CellSide(int pixels) { return (pixels + kPadding - 1) / kPadding * kPadding + 2 * kPadding; }

bool IsLarge(const Picture& picture) {
  return std::max(picture.used.width, picture.used.height) > kLargestSharedSide;
}

/// Fills shelves from left to right with the tallest pictures first.
std::vector<Page> Place(std::vector<Picture>& pictures) {
  // Large pictures sort first, so their pages are all made before the first shared one and
  // `pages.back()` below is always the shared page being filled. Equal heights keep their order,
  // which keeps the result repeatable.
  std::ranges::stable_sort(pictures, std::greater(), [](const Picture& picture) {
    return std::pair(IsLarge(picture), picture.used.height);
  });
  std::vector<Page> pages;
  // Both start out full, so the first shared picture opens a page without looking at
  // `pages.back()`, which may not exist yet.
  int x = kPageSide, shelfTop = kPageSide;
  for (Picture& picture : pictures) {
    if (IsLarge(picture)) {
      picture.page = pages.size();
      pages.push_back({picture.used.width, picture.used.height});
      continue;
    }
    const int width = CellSide(picture.used.width), height = CellSide(picture.used.height);
    if (x + width > kPageSide) {
      x = 0;
      // The page reaches down to the bottom of its lowest shelf, so its height is where the next
      // shelf starts: after a first shelf whose tallest cell is 108, that is 108.
      if (shelfTop < kPageSide) shelfTop = pages.back().height;
    }
    // Only the first picture of a shelf can get here, as the later ones are no taller. `x` is
    // therefore already 0.
    if (shelfTop + height > kPageSide) {
      pages.emplace_back();
      shelfTop = 0;
    }
    picture.page = pages.size() - 1;
    picture.x = x + kPadding;
    picture.y = shelfTop + kPadding;
    x += width;
    // A page grows only as far as its cells reach, so a sparse one ends up smaller than kPageSide.
    pages.back() = {std::max(pages.back().width, x), std::max(pages.back().height, shelfTop + height)};
  }
  return pages;
}

/// Repeats the picture's outermost pixels through its padding, so that a stretched edge stays crisp.
void Paste(const Picture& picture, Bitmap& page) {
  const Box& used = picture.used;
  // A large picture's page has no room for padding, so the cell is cut to the page here and in the
  // loops' starting values.
  const int right = std::min(page.width, picture.x - kPadding + CellSide(used.width));
  const int bottom = std::min(page.height, picture.y - kPadding + CellSide(used.height));
  for (int y = std::max(0, picture.y - kPadding); y < bottom; ++y) {
    for (int x = std::max(0, picture.x - kPadding); x < right; ++x) {
      // Clamping maps the padding to the nearest edge pixel: four pixels left of the picture, -4
      // becomes 0, the first column.
      page.At(x, y) = picture.canvas.At(used.x + std::clamp(x - picture.x, 0, used.width - 1),
                                        used.y + std::clamp(y - picture.y, 0, used.height - 1));
    }
  }
}

/// Gives transparent pixels the colour of their nearest visible one; filtering would otherwise mix black
/// into every edge.
void Bleed(Bitmap& page) {
  // `coloured` marks the pixels whose colour is settled, and `front` holds those settled in the
  // last round, so colour spreads by one pixel a round.
  std::vector<bool> coloured(page.pixels.size());
  std::vector<size_t> front;
  for (size_t i = 0; i < page.pixels.size(); ++i) {
    if (page.pixels[i][Bitmap::kAlpha] == 0) continue;
    coloured[i] = true;
    front.push_back(i);
  }
  const size_t row = page.width;
  // Eight rounds. Transparent pixels farther than that from a visible one keep the colour they
  // had.
  for (int reach = 0; reach < 2 * kPadding; ++reach) {
    std::vector<size_t> next;
    for (size_t from : front) {
      // Steps above the first row or before the first pixel wrap round to huge unsigned values,
      // which the size check below drops along with steps past the end.
      for (size_t to : {from - 1, from + 1, from - row, from + row}) {
        if (to >= coloured.size() || coloured[to]) continue;
        coloured[to] = true;
        // Copies only the channels before alpha, so the pixel takes on the colour but stays
        // transparent.
        std::copy_n(page.pixels[from].begin(), Bitmap::kAlpha, page.pixels[to].begin());
        next.push_back(to);
      }
    }
    front = std::move(next);
  }
}

std::string IndexLine(const Picture& picture) {
  const Drawing& drawing = *picture.drawing;
  const Box& used = picture.used;
  // Turns canvas pixels into the drawing's own units: with a width of 100 drawn 200 pixels wide, x
  // = 50 becomes 25. "at" and "pixels" stay in page pixels.
  const auto units = [&](double x, double y) {
    return fmt::format("[{}, {}]", x * drawing.width / picture.canvas.width,
                       y * drawing.height / picture.canvas.height);
  };
  return fmt::format(R"("{}": {{"page": {}, "at": [{}, {}], "pixels": [{}, {}], "size": [{}, {}], )"
                     R"("areaAt": {}, "areaSize": {}, "slice": [{}]}})",
                     picture.name, picture.page, picture.x, picture.y, used.width, used.height, drawing.width,
                     drawing.height, units(used.x, used.y), units(used.width, used.height),
                     fmt::join(drawing.slice, ", "));
}

}  // namespace

void WriteAtlas(const std::vector<Drawing>& drawings, const Cache& cache, const fs::path& folder) {
  std::vector<Picture> pictures;
  for (const Drawing& drawing : drawings) {
    for (const std::string& part : drawing.parts) {
      Bitmap canvas = ReadPng(drawing.Draw(part, cache));
      // Only named parts are trimmed. A whole drawing keeps its canvas, empty rim included.
      const Box used = part.empty() ? Box{0, 0, canvas.width, canvas.height} : Trim(canvas);
      pictures.push_back({&drawing, drawing.SpriteName(part), std::move(canvas), used});
    }
  }

  const std::vector<Page> pages = Place(pictures);
  std::vector<std::string> pageSizes, sprites;
  for (size_t i = 0; i < pages.size(); ++i) {
    Bitmap page(pages[i].width, pages[i].height);
    for (const Picture& picture : pictures) {
      if (picture.page != i) continue;
      Paste(picture, page);
      sprites.push_back(IndexLine(picture));
    }
    // This has to follow all the pasting, because Paste also copies transparent pixels over what
    // the page holds.
    Bleed(page);
    WriteTextureLevels(page, folder / std::to_string(i));
    pageSizes.push_back(fmt::format("[{}, {}]", page.width, page.height));
  }
  WriteFile(folder / "index.json", fmt::format("{{\"pages\": [{}], \"sprites\": {{\n{}\n}}}}\n",
                                               fmt::join(pageSizes, ", "), fmt::join(sprites, ",\n")));
}

}  // namespace mergehold::pack
