/*
 * Builds object trees from JSON templates and checks inheritance, error messages, layout and
 * drawing order. Marker is a minimal component whose number tells afterwards which object was
 * reached or drawn. Templates registers it before defining a base template that uses it, and the
 * tests extend that base or build trees of their own.
 */
#include <gmock/gmock.h>

#include "engine/render/presenter.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace mergehold {
namespace {

struct Marker : Graphic {
  static void Describe(Fields<Marker>& fields) {
    fields.Required("number", &Marker::number);
    fields.Optional("target", &Marker::target);
    fields.Optional("spawns", &Marker::spawns);
  }
  void Draw(const Painter&) override {}
  // Two units wide, so that an object at the origin is in view and one 50 units away is not.
  Bounds LocalBounds() const override { return {Vec2(-1), Vec2(1)}; }

  int number = 0;
  Handle<Marker> target;
  const Template* spawns = nullptr;
};

class Templates : public EngineTest {
 protected:
  Templates() {
    Runtime::Get<ComponentTypes>().Add<Marker>();
    Assets().Define("Test/base", R"({"name": "base", "Marker": {"number": 1, "target": "label"}, "children": [
        {"name": "face", "children": [{"name": "label", "Marker": {"number": 2}}]}]})");
  }
};

TEST_F(Templates, ExtendingChangesOnlyWhatItNamesAndReferencesStayLocal) {
  // A null takes the inherited component away, and the name "face/label" reaches into the base's
  // nested children instead of adding a child.
  SceneObject& root = Build(R"({"name": "root", "children": [
      {"name": "a", "extends": "Test/base", "Marker": null},
      {"name": "b", "extends": "Test/base", "children": [{"name": "face/label", "Marker": {"number": 3}}]}]})");
  EXPECT_FALSE(root.Find("a")->Get<Marker>());
  // Find passes over the level between: the label really sits under a/face.
  EXPECT_EQ(root.Find("a/label")->Require<Marker>().number, 2);
  // Both a and b hold a "label"; the 3 shows that the reference was resolved within b.
  EXPECT_EQ(root.Find("b")->Require<Marker>().target->number, 3);

  SceneObject& copy = Duplicate(*root.Find("b"), &root);
  EXPECT_EQ(copy.Require<Marker>().target->number, 3);
  // The number alone would not tell the copy's label from the original's, since both hold 3.
  EXPECT_TRUE(copy.Contains(copy.Require<Marker>().target->Object()));
}

TEST_F(Templates, AMistakeNamesItsFileAndPlaceAndLeavesNothing) {
  // Members of a child "x" under a root "r", with part of the error they must cause. The [x] in a
  // place is the child's name, and "r" exists but carries no Marker.
  const std::pair<std::string, std::string> cases[] = {
      {R"("Markr": {})", R"(/children[x]/Markr: unknown component or field "Markr")"},
      {R"("Marker": {"number": 1, "size": 2})", R"(/children[x]/Marker/size: unknown field "size")"},
      {R"("Marker": {})", R"(/children[x]/Marker: missing field "number")"},
      {R"("Marker": {"number": 1.5})", "/children[x]/Marker/number: expected a whole number"},
      {R"("Marker": {"number": 1, "target": "y"})", R"(/children[x]/Marker/target: there is no object "y")"},
      {R"("Marker": {"number": 1, "target": "r"})", R"(the object "r" has no Marker)"},
      {R"("Marker": {"number": 1, "spawns": "No/such"})", R"(there is no asset "No/such")"},
      {R"("extends": "No/such")", R"(/children[x]/extends: there is no template "No/such")"},
      {R"("rect": {"anchor": "middle"})", R"(unknown anchor "middle")"},
      {R"("at": [1, )", "parse error"}};
  for (const auto& [members, message] : cases) {
    const std::string json = R"({"name": "r", "children": [{"name": "x", )" + members + "}]}";
    EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                          testing::StartsWith("Test/built_"), testing::HasSubstr(message))));
    // A build that failed halfway must leave no objects in the scene once a step has run.
    Step();
    EXPECT_TRUE(World::Current().SceneRoot().Children().empty());
  }
  // A template that extends itself must end in an error, not in endless loading.
  Assets().Define("Test/loop", R"({"extends": "Test/loop"})");
  EXPECT_THROW(Assets().Load<Template>("Test/loop"), DataError);
}

TEST_F(Templates, RectanglesFollowTheirParent) {
  SceneObject& root = Build(R"({"name": "root", "scale": 2, "rect": {"size": [100, 50]}, "children": [
      {"name": "corner", "rect": {"anchor": "top_left", "at": [5, -5], "size": [10, 10]}},
      {"name": "fill", "rect": {"anchor": "fill", "inset": [1, 2, 3, 4]}}]})");
  root.SetSize({200, 100});
  // The parent's top left is (-100, 50) in its own units. Moved by (5, -5), the corner's box spans
  // -95 to -85 and 35 to 45, and the scale of 2 doubles that.
  EXPECT_EQ(root.Find("corner")->WorldBounds(), (Bounds{{-190, 70}, {-170, 90}}));
  // Insets run left, top, right, bottom: -100 + 1, 50 - 2, 100 - 3 and -50 + 4, then doubled.
  EXPECT_EQ(root.Find("fill")->WorldBounds(), (Bounds{{-198, -92}, {194, 96}}));

  // Without a parent it hangs from the world's root, and position and scale must make up for the
  // lost parent.
  root.Find("corner")->SetParentKeepingWorld(nullptr);
  EXPECT_EQ(World::Current().Root().Find("corner")->WorldBounds(), (Bounds{{-190, 70}, {-170, 90}}));
}

TEST_F(Templates, DrawingGoesByLayerThenOrderThenTreeAndSkipsTheUnseen) {
  Build(R"({"name": "root", "children": [
      {"name": "a", "Marker": {"number": 4}, "SortingGroup": {"layer": "Effects", "order": -9}},
      {"name": "b", "Marker": {"number": 2}, "SortingGroup": {"order": 3},
       "children": [{"name": "c", "Marker": {"number": 3}}]},
      {"name": "far", "at": [50, 0], "Marker": {"number": 0}},
      {"name": "off", "active": false, "Marker": {"number": 0}},
      {"name": "d", "Marker": {"number": 1}}]})");
  Presenter presenter;
  std::vector<int> numbers;
  // d has the default order and comes before b with order 3. c has no group of its own and follows
  // its parent b. a comes last in spite of its order of -9, because the layer counts first.
  for (const ShownGraphic& shown : presenter.Collect(Camera::MainView())) {
    numbers.push_back(static_cast<Marker*>(shown.graphic)->number);
  }
  EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace mergehold
