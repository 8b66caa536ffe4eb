#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/opacity.h"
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

/// Mean difference per channel, from 0 to 255, over the pixels from `from` to before `to`.
double MeanDifference(const Bitmap& a, const Bitmap& b, glm::ivec2 from, glm::ivec2 to) {
  double sum = 0;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      for (size_t channel = 0; channel < Bitmap::kAlpha; ++channel)
        sum += std::abs(a.At(x, y)[channel] - b.At(x, y)[channel]);
    }
  }
  return sum / ((to.x - from.x) * (to.y - from.y) * Bitmap::kAlpha);
}

/// The pictures of a canvas of 1280x720 of gradient images, by the default renderer and by the software one.
class SoftwareRendererTest : public EngineTest {
 protected:
  static constexpr Vec2 kPixels{1280, 720};

  SoftwareRendererTest() { Runtime::Get<Display>().pixels = kPixels; }

  /// Builds the canvas with every image showing the whole gradient.
  SceneObject& BuildWithGradient(const std::string& json) {
    SceneObject& canvas = Build(json);
    for (Image* image : canvas.GetAllInChildren<Image>()) image->sprite = &sprite_;
    return canvas;
  }

  /// Over the pixels from `from` to before `to`; the whole window by default.
  double Difference(glm::ivec2 from = {0, 0}, glm::ivec2 to = kPixels) {
    Step();
    const auto photograph = [&](const char* driver) {
      const ScopedRenderDriver chosen(driver);
      Window window(Window::Kind::OffScreen, "test", kPixels);
      return window.Photograph();
    };
    return MeanDifference(photograph(""), photograph("software"), from, to);
  }

 private:
  const GradientTexture gradient_;
  const Sprite sprite_ = gradient_.Whole();
};

// A window-sized quad of a large texture overflowed the software renderer's texel arithmetic, which then read
// far outside the texture; and a quarter-turned one came out mirrored.
TEST_F(SoftwareRendererTest, DrawsWhatOpenGlDraws) {
  SceneObject& canvas = BuildWithGradient(R"({"name": "canvas", "Canvas": {}, "children": [
    {"name": "back", "rect": {"size": [1600, 1600]}, "Image": {}},
    {"name": "turned", "rect": {"at": [300, 100], "size": [400, 300]}, "Image": {}}]})");
  canvas.Find("back")->SetRotation(5);  // So that SDL cannot take it for a copy of a rectangle.
  canvas.Find("turned")->SetRotation(90);
  // A mirrored quarter-turned quad alone would differ by 10.
  EXPECT_LT(Difference(), 2.0);
}

// A quarter-turned image whose corners come out exactly upright in floats, as small ones away from the top
// left do, looks to SDL like two triangles that it may copy as a rectangle, mirrored.
TEST_F(SoftwareRendererTest, DrawsAQuarterTurnedImageTurned) {
  BuildWithGradient(R"({"name": "canvas", "Canvas": {}, "children": [
    {"name": "turned", "rect": {"at": [360, -190], "size": [300, 200]}, "Image": {}}]})")
      .Find("turned")
      ->SetRotation(90);
  EXPECT_LT(Difference({900, 400}, {1100, 700}), 2.0);
}

// Upright images are drawn as copies, which SDL mirrors through a call of its own.
TEST_F(SoftwareRendererTest, DrawsMirroredImagesMirrored) {
  SceneObject& canvas = BuildWithGradient(R"({"name": "canvas", "Canvas": {}, "children": [
    {"name": "across", "rect": {"at": [-300, 0], "size": [400, 400]}, "Image": {}},
    {"name": "along", "rect": {"at": [300, 0], "size": [400, 400]}, "Image": {}}]})");
  canvas.Find("across")->SetScale(Vec2(-1, 1));
  canvas.Find("along")->SetScale(Vec2(1, -1));
  EXPECT_LT(Difference({140, 160}, {1140, 560}), 2.0);
}

// SDL's software renderer takes each texel of a triangle's texture nearest to the pixel, and only its copies
// of upright rectangles mix the nearest four, as OpenGL does.
TEST_F(SoftwareRendererTest, FiltersAnEnlargedUprightImageAsOpenGlDoes) {
  constexpr int kSide = 64;
  Texture stripes;
  stripes.width = stripes.height = kSide;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x)
      stripes.pixels.insert(stripes.pixels.end(), {uint8_t(x % 2 * 255), 0, 0, 255});
  }
  const Sprite sprite{
      .texture = &stripes, .uv = {Vec2(0), Vec2(1)}, .size = Vec2(kSide), .area = {Vec2(0), Vec2(kSide)}};
  Build(R"({"name": "canvas", "Canvas": {}, "children": [
    {"name": "enlarged", "rect": {"size": [512, 512]}, "Image": {}}]})")
      .GetInChildren<Image>()
      ->sprite = &sprite;
  EXPECT_LT(Difference({384, 104}, {896, 616}), 5.0);
}

// Cutting each side into at most 64 pieces left pieces too large past about 130,000 pixels.
TEST_F(SoftwareRendererTest, DrawsAHugeQuadAsOpenGlDoes) {
  BuildWithGradient(R"({"name": "canvas", "Canvas": {}, "children": [
    {"name": "huge", "rect": {"size": [400000, 400000]}, "Image": {}}]})")
      .Find("huge")
      ->SetRotation(5);
  EXPECT_LT(Difference(), 2.0);
}

TEST(OpacityTest, TellsWhereEveryTexelAndItsNeighboursAreOpaque) {
  constexpr int kSide = 64;
  Bitmap texels(kSide, kSide);
  for (Bitmap::Pixel& texel : texels.pixels) texel = {10, 20, 30, 255};
  texels.At(40, 20)[Bitmap::kAlpha] = 254;
  Opacity opacity(kSide, kSide);
  const auto* bytes = reinterpret_cast<const uint8_t*>(texels.pixels.data());
  opacity.Take(bytes, kSide, 32, 0);
  opacity.Take(bytes + texels.BytesPerRow() * 32, kSide, 32, 32);
  opacity.Finish();
  EXPECT_TRUE(opacity.Covers(0, 0, 20, 12));
  EXPECT_TRUE(opacity.Covers(0, 40, kSide, 24));
  EXPECT_FALSE(opacity.Covers(40, 20, 1, 1));
  EXPECT_FALSE(opacity.Covers(41, 21, 8, 8));
  EXPECT_FALSE(opacity.Covers(0, 0, kSide, kSide));
}

}  // namespace
}  // namespace mergehold
