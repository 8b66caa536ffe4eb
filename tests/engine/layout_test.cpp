/*
 * Compares the rectangles that the layout components give their children, and the quads that
 * images draw, with values worked out by hand. Most tests show an object described in JSON, step,
 * and read its Box as left, bottom, right and top in canvas units, with y pointing up and the
 * origin in the middle. The image test reads vertices in pixels instead, with y pointing down.
 */
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui_test.h"

namespace mergehold {
namespace {

using testing::ElementsAre;
using Layout = UiTest;

TEST_F(Layout, TheCanvasCoversTheViewInAnyWindow) {
  Build(R"({"at": [3, 1], "Camera": {"size": 6}})");
  // The canvas covers at least 1920 by 1080 units and grows along the axis that the window has to
  // spare. For 1200 by 540 the smaller ratio is 540 / 1080 = 0.5, which gives 2400 by 1080.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1280, 720}, {1920, 1080}}, {{1200, 540}, {2400, 1080}}, {{960, 720}, {1920, 1440}}};
  for (const auto& [window, size] : cases) {
    Runtime::Get<Display>().pixels = window;
    Step();
    EXPECT_LT(Length(canvas->Size() - size), 0.01f);
    EXPECT_LT(Length(canvas->WorldBounds().min - Camera::MainView().world.min), 0.001f);
    EXPECT_LT(Length(canvas->WorldBounds().max - Camera::MainView().world.max), 0.001f);
  }
}

TEST_F(Layout, NestedGroupsFitAndCloseUpWithinOneStep) {
  SceneObject& column = Show(R"({"ColumnLayout": {"spacing": 10, "padding": 5, "align": "top_left",
                                                  "fitWidth": true, "fitHeight": true}, "children": [
    {"name": "row", "RowLayout": {"spacing": 20, "fitWidth": true, "fitHeight": true}, "children": [
      {"name": "a", "rect": {"size": [100, 40], "anchor": "top_right"}},
      {"name": "b", "rect": {"size": [100, 80]}, "active": false},
      {"name": "badge", "rect": {"size": 500}, "IgnoreLayout": {}}]},
    {"name": "c", "rect": {"anchor": "fill_x", "size": [0, 20]}}]})");
  // With b hidden and the badge ignored, the row is 100 by 40. The column is then 100 + 2 * 5 =
  // 110 wide and 5 + 40 + 10 + 20 + 5 = 80 high.
  EXPECT_THAT(Box(column), ElementsAre(-55, -40, 55, 40));
  column.Find("b")->SetActive(true);
  Step();
  // The row is now 100 + 20 + 100 = 220 wide and 80 high, and the column 230 by 120. The row's top
  // is at 60 - 5 = 55, and a, 40 high, sits in the middle of its height.
  EXPECT_THAT(Box(*column.Find("a")), ElementsAre(-110, -5, -10, 35));
  EXPECT_THAT(Box(*column.Find("b")), ElementsAre(10, -25, 110, 55));
  // A child anchored to fill_x takes the column's whole width, padding included.
  EXPECT_THAT(Box(*column.Find("c")), ElementsAre(-115, -55, 115, -35));
}

TEST_F(Layout, AnOverfullRowShrinksIntoItsRectangleAndGrowsBack) {
  SceneObject& row = Show(R"({"rect": {"size": [200, 100], "pivot": [0, 1]}, "RowLayout": {}, "children": [
    {"name": "a", "rect": {"size": [200, 100]}}, {"name": "b", "rect": {"size": [200, 100]}}]})");
  // Several steps show that the shrinking settles: 400 units in 200 give a scale of one half,
  // which must not be applied again to its own result.
  Step(3);
  EXPECT_THAT(Box(*row.Find("b")), ElementsAre(100, -75, 200, -25));
  row.Find("a")->SetActive(false);
  Step();
  EXPECT_THAT(Box(*row.Find("b")), ElementsAre(0, -100, 200, 0));
}

TEST_F(Layout, AGridWrapsAndAlignsItsLastRow) {
  SceneObject& grid = Show(R"({"rect": {"size": [220, 400]}, "GridLayout": {"spacing": 20, "align": "top"},
    "children": [{"name": "a", "rect": {"size": 100}}, {"name": "b", "rect": {"size": 50}},
                 {"name": "c", "rect": {"size": 100}}]})");
  // Two cells of 100 and a gap of 20 just fill the width of 220. The second cell spans 10 to 110,
  // and b, 50 wide, is centred in it at 35 to 85.
  EXPECT_THAT(Box(*grid.Find("b")), ElementsAre(35, 125, 85, 175));
  EXPECT_THAT(Box(*grid.Find("c")), ElementsAre(-50, -20, 50, 80));
}

TEST_F(Layout, ANewSceneIsArrangedBeforeItIsFirstDrawn) {
  Assets().Define("Scenes/Row", R"({"RowLayout": {}, "children": [
    {"name": "a", "rect": {"size": 2}}, {"name": "b", "rect": {"size": 2}}]})");
  Scenes::Current().Load("Row");
  Step();
  // Two children 2 wide, side by side about 0, have their middles at -1 and 1.
  EXPECT_EQ(World::Current().Root().Find("b")->Position().x, 1);
}

TEST_F(Layout, ImagesStayWithinTheirShareOfTheRectangle) {
  struct Case {
    const char* image;
    float scaleX;
    std::array<long, 4> pixels;  ///< From the middle of the window: left, top, right, bottom.
  };
  // A fill of 0.05 leaves 10 of 200 pixels. In the last case the object is mirrored, yet its
  // quarter still lies at the left of the window, at -100 to -50.
  const Case cases[] = {
      {R"({"sprite": "Ui/panel"})", 1, {-100, -50, 100, 50}},
      {R"({"sprite": "Ui/star", "mode": "Fit"})", 1, {-50, -50, 50, 50}},
      {R"({"sprite": "Ui/star", "mode": "Cover"})", 1, {-100, -50, 100, 50}},
      {R"({"sprite": "Ui/star", "mode": "Tile"})", 1, {-100, -50, 100, 50}},
      {R"({"sprite": "Ui/bar_fill_red", "fillAmount": 0.05})", 1, {-100, -50, -90, 50}},
      {R"({"fillAmount": 0.25})", -1, {-100, -50, -50, 50}},
  };
  for (const auto& [image, scaleX, pixels] : cases) {
    SceneObject& object = Show(
        fmt::format(R"({{"rect": {{"size": [200, 100]}}, "scale": [{}, 1], "Image": {}}})", scaleX, image));
    // Begins inside out, so that the first vertex replaces all four values and an image that draws
    // nothing fails the comparison.
    std::array<long, 4> reach{1000, 1000, -1000, -1000};
    for (const Quad& quad : Draw().Quads()) {
      for (const Vertex& vertex : quad) {
        const long x = std::lround(vertex.position.x - 960), y = std::lround(vertex.position.y - 540);
        reach = {std::min(reach[0], x), std::min(reach[1], y), std::max(reach[2], x), std::max(reach[3], y)};
      }
    }
    EXPECT_EQ(reach, pixels) << image;
    // Hidden, or its quads would count towards the reach of the next case.
    object.SetActive(false);
  }
}

}  // namespace
}  // namespace mergehold
