/*
 * Boots the loading screen over two stub scenes and checks the percentage it shows, the scene that
 * ends up active and when the screen goes away. Requests made through ShowLoading are tried with
 * the screen present and without it.
 */
#include "engine/assets/scenes.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text.h"
#include "framework/scenes/ui_loading.h"
#include "framework_test.h"

namespace mergehold {
namespace {

class LoadingTest : public FrameworkTest {
 protected:
  LoadingTest() {
    Assets().Define("Scenes/UIScene", R"({"name": "menu"})");
    Assets().Define("Scenes/GamePlay", R"({"name": "battle"})");
  }
  static SceneObject& Boot() { return Instantiate(Assets().Require<Template>("Boot/loading")); }
};

TEST_F(LoadingTest, BootsIntoTheMenuCountingUpToAHundred) {
  SceneObject& screen = Boot();
  const Text& percent = screen.Find("percent")->Require<Text>();
  std::vector<int> shown{0};
  // The limit ends the loop if the screen never finishes.
  for (int step = 0; step < 600 && !screen.Find("done")->IsActive(); ++step) {
    Step();
    if (const int now = std::stoi(percent.GetText()); now != shown.back()) shown.push_back(now);
  }
  ASSERT_GT(shown.size(), 1u);
  EXPECT_THAT(shown[1], testing::AllOf(testing::Ge(10), testing::Le(39)));
  // Starting at 25, the list holds 0 and then 25 to 100, which makes 77 entries, or 102 - 25.
  EXPECT_EQ(shown.size(), 102u - shown[1]) << "every percentage from there on is shown";
  EXPECT_EQ(percent.GetText(), "100%");
  EXPECT_FLOAT_EQ(screen.Find("fill")->Size().x, 1815);
  EXPECT_EQ(Scenes::Current().ActiveName(), "UIScene");
  // The menu is active by now, but the screen still catches the pointer until it is gone.
  EXPECT_NE(HitTest({10, 10}), nullptr);

  Wait(1);
  EXPECT_FALSE(screen.IsActive());
}

TEST_F(LoadingTest, ALaterRequestReplacesTheOneBeingShown) {
  SceneObject& screen = Boot();
  // Late enough that the first request is under way but its screen is still up.
  Wait(2.4f);
  UtiliExtension::ShowLoading("GamePlay");
  Wait(1);
  EXPECT_TRUE(screen.IsActive());
  Wait(3);
  EXPECT_FALSE(screen.IsActive());

  Boot();
  Wait(1);
  // A working second screen would have gone to UIScene, as the first boot does.
  EXPECT_EQ(Scenes::Current().ActiveName(), "GamePlay") << "a second loading screen loads nothing";
}

TEST_F(LoadingTest, WithoutTheScreenTheSceneIsLoadedAtOnce) {
  UtiliExtension::ShowLoading("GamePlay");
  // The scene becomes active with the next step.
  Step();
  EXPECT_EQ(Scenes::Current().ActiveName(), "GamePlay");
}

}  // namespace
}  // namespace mergehold
