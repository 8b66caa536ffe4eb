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

/// Which renderer SDL takes: players set the software one to get round a broken graphics driver, and SDL
/// falls back on it where there is no OpenGL.
class ScopedRenderDriver {
 public:
  explicit ScopedRenderDriver(const char* name) { setenv(kVariable, name, 1); }
  ~ScopedRenderDriver() { unsetenv(kVariable); }

 private:
  static constexpr const char* kVariable = "SDL_RENDER_DRIVER";
};

/// A texture as large as an atlas page, with red rising to the right and green downwards.
class GradientTexture {
 public:
  static constexpr int kSide = 2048;

  GradientTexture() {
    Bitmap gradient(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x)
        gradient.At(x, y) = {uint8_t(x * 255 / kSide), uint8_t(y * 255 / kSide), 96, 255};
    }
    texture_.width = texture_.height = kSide;
    texture_.file = folder_.Path() / "gradient";
    WriteTextureLevels(gradient, texture_.file);
  }

  Sprite Whole() const {
    return {
        .texture = &texture_, .uv = {Vec2(0), Vec2(1)}, .size = Vec2(kSide), .area = {Vec2(0), Vec2(kSide)}};
  }

 private:
  TemporaryFolder folder_;
  Texture texture_;
};

/// Mean difference per channel, from 0 to 255.
double MeanDifference(const Bitmap& a, const Bitmap& b) {
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (size_t channel = 0; channel < Bitmap::kAlpha; ++channel)
      sum += std::abs(a.pixels[i][channel] - b.pixels[i][channel]);
  }
  return sum / (a.pixels.size() * Bitmap::kAlpha);
}

// A window-sized quad of a large texture overflowed the software renderer's texel arithmetic, which then read
// far outside the texture; and a quarter-turned one came out mirrored.
using SoftwareRendererTest = EngineTest;

TEST_F(SoftwareRendererTest, DrawsWhatOpenGlDraws) {
  constexpr Vec2 kPixels{1280, 720};
  Runtime::Get<Display>().pixels = kPixels;
  const GradientTexture gradient;
  const Sprite sprite = gradient.Whole();
  SceneObject& canvas = Build(R"({"name": "canvas", "Canvas": {}, "children": [
    {"name": "back", "rect": {"size": [1600, 1600]}, "Image": {}},
    {"name": "turned", "rect": {"at": [300, 100], "size": [400, 300]}, "Image": {}}]})");
  for (Image* image : canvas.GetAllInChildren<Image>()) image->sprite = &sprite;
  canvas.Find("back")->SetRotation(5);  // So that SDL cannot take it for a copy of a rectangle.
  canvas.Find("turned")->SetRotation(90);
  Step();

  const auto photograph = [&](const char* driver) {
    const ScopedRenderDriver chosen(driver);
    Window window(Window::Kind::OffScreen, "test", kPixels);
    return window.Photograph();
  };
  const Bitmap byDefault = photograph(""), bySoftware = photograph("software");
  // A mirrored quarter-turned quad alone would differ by 10.
  EXPECT_LT(MeanDifference(byDefault, bySoftware), 2.0);
}

}  // namespace
}  // namespace mergehold
