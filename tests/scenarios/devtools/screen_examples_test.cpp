/*
 * Tests the example scene of the window framework: navigation, a list of levels read from a file,
 * popups in a queue, a label that follows an object in the world, and clip transitions. The
 * fixture gives each test a content folder of its own, and StartTour boots from it and passes the
 * start screen. The tests then switch windows with nav_0 to nav_3 and check which screens are
 * active, how many copies of a template exist and where objects stand.
 */
#include <fstream>

#include "devtools/examples/camera_projection.h"
#include "devtools/examples/navigation_panel.h"
#include "devtools/examples/player_window.h"
#include "devtools/examples/screen_ids.h"
#include "framework/ui/clip_transition.h"
#include "scenarios/devtools/devtools_test.h"

namespace mergehold {
namespace {

using namespace Examples;
namespace fs = std::filesystem;

/// Plays over links to the built content, so that a test can edit the player data's file.
class ScreenExamples : public DevToolsTest {
 protected:
  ScreenExamples() {
    for (const fs::path& entry : fs::directory_iterator(options.contentFolder)) {
      // The player data is left out, so that WriteFile creates a real file in the temporary folder
      // instead of writing through a link into the shared content.
      if (entry.stem() != FakePlayerData::kAssetPath)
        fs::create_symlink(entry, content_.Path() / entry.filename());
    }
    // Switched only after the loop has read the built folder. The levels are written before any
    // test boots, so the scene finds its data.
    options.contentFolder = content_.Path();
    WriteLevels({{"Moor", 2}, {"Fen", 0}});
  }

  void StartTour() {
    StartIn("ScreenExamples");
    Wait(1);
    Press("start_btn");
  }
  // Opening the stream empties the file, so each call replaces the whole text. The temporary
  // stream closes at the end of the statement, which leaves the file complete for the next line.
  void WriteFile(const std::string& text) { std::ofstream(content_.Path() / "PlayerData.json") << text; }
  void WriteLevels(std::vector<PlayerDataEntry> levels) {
    WriteFile(ToJson(FakePlayerData{std::move(levels)}));
  }

  /// How many objects with a `T` there are beside the hidden sample.
  template <class T>
  static size_t Copies() {
    // The sample has to exist: without it the unsigned subtraction would wrap around to a huge
    // number.
    return UIFrame::Instance()->Object().GetAllInChildren<T>().size() - 1;
  }

 private:
  TemporaryFolder content_;
};

TEST_F(ScreenExamples, EachButtonOpensItsWindowAndIsTheOnlyOneDisabled) {
  StartTour();
  const std::string windows[] = {ScreenIds::ThreeDExample, ScreenIds::PlayerWindow,
                                 ScreenIds::PopupExampleWindow, ScreenIds::CameraProjectionWindow};
  for (const int pressed : {1, 2, 3, 0}) {
    Press(fmt::format("nav_{}", pressed));
    EXPECT_EQ(CurrentWindow(), windows[pressed]);
    for (int i = 0; i < std::ssize(windows); ++i) {
      EXPECT_EQ(Find(fmt::format("nav_{}", i)).Require<Button>().IsInteractable(), i != pressed);
      // A window that has not been opened yet may not be registered, so that is asked before
      // FindScreen is called.
      EXPECT_EQ(UIFrame::Instance()->IsScreenRegistered(windows[i]) &&
                    UIFrame::Instance()->FindScreen(windows[i])->Object().IsActive(),
                i == pressed);
    }
  }

  // Showing the panel a second time must not add a second set of buttons.
  UIFrame::Instance()->ShowPanel(ScreenIds::NavigationPanel);
  Wait(1);
  EXPECT_EQ(Copies<NavigationPanelButton>(), std::size(windows));
  Expect("A plain window");
  Signals::Get<NavigateToWindowSignal>().Dispatch(ScreenIds::PlayerWindow);
  EXPECT_EQ(CurrentWindow(), ScreenIds::PlayerWindow);
}

TEST_F(ScreenExamples, AnEditOfTheFileRefreshesTheRowsAndToastsOnce) {
  StartTour();
  Press("nav_1");
  EXPECT_EQ(Copies<LevelProgressComponent>(), 2);
  const auto tint = [this](const char* star) { return Find(star).Require<Image>().color; };
  // A level with 2 stars tints the first two alike and the third differently, so this is Moor's
  // row; Fen with 0 would show three equal stars.
  EXPECT_EQ(tint("star_0"), tint("star_1"));
  EXPECT_NE(tint("star_1"), tint("star_2"));
  const SceneObject& toast = Find("toast");

  WriteLevels({{"Moor", 2}, {"Fen", 0}, {"Crag", 3}});
  Until(1, "Crag");
  Expect("Level 3");
  Wait(1);
  // At 0 the toast is fully in view; once its y equals its own height it has slid out again.
  EXPECT_EQ(toast.LocalPosition().y, 0);

  WriteLevels({{"Dell", 1}});
  Until(1, "Dell");
  // Counted from the first edit, more than 2.7 seconds have passed by the end of this wait. A
  // toast started anew by the second edit would still be out.
  Wait(1.7f);
  EXPECT_EQ(Copies<LevelProgressComponent>(), 1);
  EXPECT_EQ(toast.LocalPosition().y, toast.Size().y) << "the second edit must not prolong the toast";

  // Text that cannot be parsed costs a single warning over two seconds, and the last good rows
  // stay, even after leaving the window and coming back.
  WriteFile("{ half written");
  Wait(2);
  EXPECT_EQ(log.Take(LogLevel::Warning).size(), 1);
  Press("nav_0");
  Press("nav_1");
  Expect("Dell");
}

TEST_F(ScreenExamples, ThePopupsComeInTurnAndTheirButtonsPaintTheStar) {
  StartTour();
  Press("nav_2");
  // A reference that follows the image, while first is a copy of the colour before any popup.
  const Color& color = Find("example_image").Require<Image>().color;
  const Color first = color, red{1, 0, 0}, blue{0, 0, 1};
  // The four popups come round twice, with other answers in the second round where there is a
  // choice. Confirming the question paints red and cancelling it blue; confirming the offer or the
  // last popup brings the first colour back, and cancelling them changes nothing.
  const struct {
    const char *title, *button;
    Color after;
  } answers[] = {{"A message", "confirm_btn", first}, {"A question", "confirm_btn", red},
                 {"An offer", "cancel_btn", red},     {"That is all", "cancel_btn", red},
                 {"A message", "confirm_btn", red},   {"A question", "cancel_btn", blue},
                 {"An offer", "confirm_btn", first},  {"That is all", "confirm_btn", first}};
  for (const auto& [title, button, after] : answers) {
    Press("popup_btn");
    Expect(title);
    EXPECT_EQ(CanReach("cancel_btn"), std::string_view(title) != "A message");
    // An open popup must keep the navigation behind it out of reach.
    EXPECT_FALSE(CanReach("nav_0"));
    Press(button);
    EXPECT_FALSE(Shows(title));
    EXPECT_EQ(color, after) << title;
  }
}

TEST_F(ScreenExamples, TheLabelFollowsInPerspectiveAndStopsAtTheBorder) {
  windowSize = {2400, 1080};
  StartTour();
  Press("nav_3");
  Expect("Look at me!");
  SceneObject& hero = Find("HeroCapsule");
  // Otherwise the hero would move on by itself between SetPosition and the checks.
  hero.Require<AutoMove>().SetEnabled(false);
  // The label follows EyePosition rather than the hero's origin. With that offset taken off here,
  // placing the hero at eye + v puts the followed point exactly v away from the camera.
  const Vec3 eye = Find("world_camera").Position() - Find("EyePosition").LocalPosition();
  const float rise = std::tan(30 * kRadiansPerDegree);  // Half the view's height, one unit away.

  // At distance 5 a shift of 5 * rise is half the view's height, 540 pixels, so the centre moves
  // from 1200 to 1740; at distance 10 it moves half as far, to 1470. The point behind the camera
  // is placed as if one unit in front: rise / 2 gives 270 pixels, 540 + 270 = 810. Points far to
  // the side stop 150 pixels from the border, at 2250 and 150, and turn the pointer by 90 or -90.
  const struct {
    Vec3 fromCamera;
    Vec2 centre;
    float rotation;
  } cases[] = {{{0, 0, 5}, {1200, 540}, 0},         {{5 * rise, 0, 5}, {1740, 540}, 0},
               {{5 * rise, 0, 10}, {1470, 540}, 0}, {{0, rise / 2, -7}, {1200, 810}, 0},
               {{100, 0, 5}, {2250, 540}, 90},      {{-100, 0, 5}, {150, 540}, -90}};
  for (const auto& [fromCamera, centre, rotation] : cases) {
    hero.SetPosition(eye + fromCamera);
    Step();
    const SceneObject& label = Find("follower");
    EXPECT_LT(Length(Vec2(label.LocalPosition()) + label.Size() / 2.0f - centre), 0.1f) << centre.x;
    // The remainder makes angles a full turn apart equal, so 270 passes for -90.
    EXPECT_NEAR(std::remainder(Find("pointer").Rotation() - rotation, 360), 0, 0.01);
  }

  // Leaving the window hides the hero and removes the label; coming back must make just one label
  // again.
  Press("nav_0");
  EXPECT_FALSE(hero.IsActive());
  EXPECT_EQ(Copies<UIFollowComponent>(), 0);
  Press("nav_3");
  EXPECT_TRUE(hero.IsActive());
  EXPECT_EQ(Copies<UIFollowComponent>(), 1);
}

TEST_F(ScreenExamples, AClipTransitionAlwaysCallsBack) {
  StartTour();
  Press("nav_2");
  Press("popup_btn");
  SceneObject& popup = Find("ConfirmationPopup");
  auto& transition = popup.Find("anim_in")->Require<LegacyAnimationScreenTransition>();
  int finished = 0;
  const auto count = [&finished] { ++finished; };

  transition.Animate(popup, count);
  transition.Animate(popup, count);
  EXPECT_EQ(finished, 1) << "the pending run finishes first";
  Wait(1);
  EXPECT_EQ(finished, 2);

  // An object without an animation still gets its callback, and at once, so a caller that waits
  // for the transition is not left hanging. The only other trace is one logged error.
  transition.Animate(Find("sky"), count);
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(log.Take(LogLevel::Error),
            std::vector<std::string>{"[LegacyAnimationScreenTransition] No Animation component in sky"});
}

}  // namespace
}  // namespace mergehold
