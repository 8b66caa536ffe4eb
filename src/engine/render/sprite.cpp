/*
 * Reads a folder's index into an atlas of texture pages and named sprites, and answers a sprite
 * path with a copy of the entry found there. `Sprite::Load` asks the store for the atlas, and
 * `Atlas::Load` asks it for the index; a null index or an unknown name ends in null. A sprite
 * points into its atlas's `pages` without owning them, so the atlas must outlive its use.
 */
#include "engine/render/sprite.h"

#include "engine/assets/asset_store.h"

namespace mergehold {
namespace {

/// One sprite as tools/pack lists it.
struct Placement {
  static void Describe(Fields<Placement>& fields) {
    fields.Required("page", &Placement::page);
    fields.Required("at", &Placement::at);
    fields.Required("pixels", &Placement::pixels);
    fields.Required("size", &Placement::size);
    fields.Required("areaAt", &Placement::areaAt);
    fields.Required("areaSize", &Placement::areaSize);
    fields.Required("slice", &Placement::slice);
  }

  int page = 0;
  Vec2 at{0}, pixels{0}, size{0}, areaAt{0}, areaSize{0};
  Insets slice;
};

struct AtlasIndex {
  static void Describe(Fields<AtlasIndex>& fields) {
    fields.Required("pages", &AtlasIndex::pageSizes);
    fields.Required("sprites", &AtlasIndex::sprites);
  }

  std::vector<Vec2> pageSizes;
  std::map<std::string, Placement> sprites;
};

/// The pictures of one folder of the art.
struct Atlas {
  static std::shared_ptr<const Atlas> Load(AssetStore& store, const std::string& folder) {
    const auto index = store.LoadAfresh<AtlasIndex>(folder + "index");
    if (!index) return nullptr;
    const auto atlas = std::make_shared<Atlas>();
    // The pages get their final number at once, since sprites keep pointers to them and growing
    // the vector later could leave those dangling.
    atlas->pages = std::vector<Texture>(index->pageSizes.size());
    for (size_t i = 0; i < atlas->pages.size(); ++i) {
      Texture& page = atlas->pages[i];
      page.width = static_cast<int>(index->pageSizes[i].x);
      page.height = static_cast<int>(index->pageSizes[i].y);
      page.file = store.FileOf(folder + std::to_string(i), "").string();
    }
    for (const auto& [name, placed] : index->sprites) {
      // `at` throws on a page number out of range, before the unchecked index below is reached.
      const Vec2 pageSize = index->pageSizes.at(placed.page);
      // On a page 1024 wide, a sprite at x 256 that is 128 wide gets u from 0.25 to 0.375.
      atlas->sprites[name] = {.texture = &atlas->pages[placed.page],
                              .uv = {placed.at / pageSize, (placed.at + placed.pixels) / pageSize},
                              .size = placed.size,
                              .area = {placed.areaAt, placed.areaAt + placed.areaSize},
                              .slice = placed.slice};
    }
    return atlas;
  }

  std::vector<Texture> pages;
  std::map<std::string, Sprite> sprites;
};

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(AssetStore& store, const std::string& path) {
  // Without a slash, `rfind` gives `npos` and adding 1 wraps to 0, so the whole path is the name;
  // "ui/coin" splits into "ui/" and "coin".
  const size_t nameStart = path.rfind('/') + 1;
  const Atlas* atlas = store.Load<Atlas>("Atlases/" + path.substr(0, nameStart));
  if (!atlas) return nullptr;
  const auto found = atlas->sprites.find(path.substr(nameStart));
  return found == atlas->sprites.end() ? nullptr : std::make_shared<Sprite>(found->second);
}

}  // namespace mergehold
