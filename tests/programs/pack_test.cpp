/*
 * Runs the built pack program on drawings written to a temporary folder, then opens the result
 * with AssetStore and checks sprite geometry, page pixels and files. Pack clears nothing between
 * calls in a test, so a later run meets the output and listing of the earlier one.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_file.h"
#include "playtest/temporary_folder.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using Pixel = Bitmap::Pixel;

class PackTest : public testing::Test {
 protected:
  void AddDrawing(const std::string& path, int side, std::string_view attributes,
                  std::string_view shapes) const {
    WriteTextFile(
        source / "art" / (path + ".svg"),
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" width="{0}" height="{0}"
                                      viewBox="0 0 {0} {0}" {1}>{2}</svg>)",
                    side, attributes, shapes));
  }
  void AddSquare(const std::string& path, int side, int red) const {
    AddDrawing(path, side, "",
               fmt::format(R"svg(<rect width="100%" height="100%" fill="rgb({},0,0)"/>)svg", red));
  }

  // The arguments are relative names, so the cd decides where they lie. Setting the variable here
  // keeps a value from the developer's environment out of the run.
  ShellResult Pack() const {
    return RunShell(fmt::format("cd {} && MERGEHOLD_ART_CACHE= {} source built listing cache synth 1",
                                Quoted(folder.Path()), Quoted(BuiltProgram("pack"))));
  }

  /// The pixel of the sprite's page that lies `offset` from the sprite's top left corner.
  static Pixel PixelOf(const Sprite& sprite, Vec2 offset) {
    Bitmap page(sprite.texture->width, sprite.texture->height);
    // The level arrives in strips; copying each to its own top row rebuilds the page, provided
    // that strips are as wide as the page.
    ReadTextureLevel(sprite.texture->file, 0, [&](const Bitmap& strip, int top, int) {
      std::ranges::copy(strip.pixels, &page.At(0, top));
    });
    // The half guards the casts, which truncate: a product of 2.9999 would otherwise read pixel 2
    // instead of 3. The offset may be negative, to look just outside the sprite.
    const Vec2 at = sprite.uv.min * Vec2(page.width, page.height) + offset + 0.5f;
    return page.At(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  // Declared before the two paths, whose initializers use it.
  TemporaryFolder folder;
  const fs::path source = folder.Path() / "source", built = folder.Path() / "built";
};

TEST_F(PackTest, CutsARigIntoTrimmedPartsWhoseColourBleedsOutward) {
  AddDrawing("Rigs/rig", 100, R"(data-scale="2" data-slice="1 2 3 4")",
             R"(<g class="part" id="head"><rect x="20" y="30" width="10" height="20" fill="red"/></g>
                <g id="hat" class="part"><rect width="100" height="100" fill="blue"/></g>)");
  ASSERT_EQ(Pack().output, "");
  AssetStore store(built);
  const Sprite& head = store.Require<Sprite>("Rigs/rig#head");
  EXPECT_EQ(head.size, Vec2(100));
  // The head's rectangle starts at 20, 30 and its area 1.5 before that, which at scale 2 is 3
  // pixels. So {3, 3} is the first painted pixel, and {2, 3} lies in the margin, red but with zero
  // alpha. The hat fills its drawing to the edge, and there even pixels outside the sprite are
  // opaque.
  EXPECT_EQ(head.area, (Bounds{{18.5f, 28.5f}, {31.5f, 51.5f}}));
  EXPECT_EQ(head.slice.bottom, 4);
  EXPECT_EQ(PixelOf(head, {3, 3}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(PixelOf(head, {2, 3}), (Pixel{255, 0, 0, 0}));
  EXPECT_EQ(PixelOf(store.Require<Sprite>("Rigs/rig#hat"), {-2, -2}), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(store.Load<Sprite>("Rigs/rig#tail"), nullptr);
}

TEST_F(PackTest, SpillsOntoMorePagesWithoutOverlap) {
  // The squares cover about 5.26 million pixels, more than the 4.19 million of one 2048 by 2048
  // page, so they need a second. Each is filled with its index as red, so an overlap would show a
  // wrong number at a corner.
  const int sides[] = {1100, 900, 900, 900, 900, 900, 30};
  for (int i = 0; i < std::ssize(sides); ++i) AddSquare(fmt::format("Big/{}", i), sides[i], i);
  ASSERT_EQ(Pack().output, "");
  AssetStore store(built);
  for (uint8_t i = 0; i < std::size(sides); ++i) {
    const Sprite& sprite = store.Require<Sprite>(fmt::format("Big/{}", i));
    EXPECT_LE(std::max(sprite.texture->width, sprite.texture->height), 2048);
    for (int corner : {0, sides[i] - 1}) EXPECT_EQ(PixelOf(sprite, Vec2(corner)), (Pixel{i, 0, 0, 255}));
  }
}

TEST_F(PackTest, FollowsChangesAndOtherwiseTouchesNothing) {
  AddSquare("Icons/dot", 4, 1);
  WriteTextFile(source / "Panels/old.json", "{}");
  // Has no counterpart in the source, so it must outlast each run, unlike the copy of old.json,
  // which goes once its source is removed.
  WriteTextFile(built / "imported.json", "{}");
  Pack();
  EXPECT_TRUE(fs::exists(built / "Panels/old.json"));
  const auto listed = fs::last_write_time(folder.Path() / "listing");
  Pack();
  EXPECT_EQ(fs::last_write_time(folder.Path() / "listing"), listed);

  AddSquare("Icons/dot", 4, 2);
  fs::remove(source / "Panels/old.json");
  Pack();
  // The temporary store lives to the end of the full expression, so the sprite stays valid while
  // its page is read.
  EXPECT_EQ(PixelOf(AssetStore(built).Require<Sprite>("Icons/dot"), {0, 0})[0], 2);
  EXPECT_FALSE(fs::exists(built / "Panels/old.json"));
  EXPECT_TRUE(fs::exists(built / "imported.json"));
}

TEST_F(PackTest, FailsOnABrokenDrawingAndNamesIt) {
  // An unclosed tag, and a slice of two numbers where the rig above gives four.
  for (const auto& [attributes, shapes] : {std::pair("", "<rect"), std::pair(R"(data-slice="1 2")", "")}) {
    AddDrawing("Icons/torn", 4, attributes, shapes);
    const ShellResult result = Pack();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, testing::HasSubstr("Icons/torn.svg"));
  }
}

}  // namespace
}  // namespace mergehold
