#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/texture_file.h"
#include "engine/ui/image.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

namespace mergehold {
namespace {

/// A tenth of the canvas.
constexpr Vec2 kWindowSize{192, 108};

class RendererTest : public EngineTest {
 protected:
  RendererTest() { Runtime::Get<Display>().pixels = kWindowSize; }

  Bitmap Photograph() {
    Step();
    return window_.Photograph();
  }

 private:
  Window window_{Window::Kind::OffScreen, "test", kWindowSize};
};

TEST_F(RendererTest, ClipsAndAddsLight) {
  Build(R"({"name": "canvas", "Canvas": {}, "Image": {"color": "#ff0000"}, "children": [
    {"name": "corner", "rect": {"anchor": "top_left", "size": [100, 200]}, "Clip": {}, "children": [
      {"name": "light", "rect": {"size": [900, 900]}, "Image": {"color": "#0000ff", "additive": true}}]}]})");
  const Bitmap picture = Photograph();
  const Bitmap::Pixel red{255, 0, 0, 255}, lit{255, 0, 255, 255};
  EXPECT_EQ(picture.At(9, 19), lit);
  EXPECT_EQ(picture.At(10, 19), red);
  EXPECT_EQ(picture.At(9, 20), red);
}

TEST_F(RendererTest, AFinePatternDrawnSmallBecomesItsMeanColour) {
  constexpr int kSide = 120;
  Bitmap stripes(kSide, kSide);
  for (size_t i = 0; i < stripes.pixels.size(); ++i) stripes.pixels[i] = {uint8_t(i % 2 * 255), 0, 0, 255};
  const TemporaryFolder folder;
  Texture texture;
  texture.width = texture.height = kSide;
  texture.file = folder.Path() / "stripes";
  WriteTextureLevels(stripes, texture.file);
  const Sprite sprite{
      .texture = &texture, .uv = {Vec2(0), Vec2(1)}, .size = Vec2(kSide), .area = {Vec2(0), Vec2(kSide)}};
  Build(
      R"({"name": "canvas", "Canvas": {}, "children": [{"name": "small", "rect": {"size": [400, 400]}, "Image": {}}]})")
      .GetInChildren<Image>()
      ->sprite = &sprite;

  const Bitmap picture = Photograph();
  for (int x = 90; x < 100; ++x) EXPECT_NEAR(picture.At(x, 54)[0], 128, 2) << x;
}

}  // namespace
}  // namespace mergehold
