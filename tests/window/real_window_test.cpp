/*
 * Drives the game with real X input, sent by xdotool to a virtual display. One test runs the
 * window loop inside the test process, while a second thread plays the user and watches atomics
 * that the game's listeners set. The other first rehearses the opening without a window to learn
 * the button positions, then clicks those positions in the built game, run as a separate process.
 * There the save file is the only sign of progress the test can poll.
 */
#include <atomic>
#include <csignal>
#include <ctime>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "support/controls_scene.h"
#include "support/scenario_test.h"
#include "support/shell.h"
#include "window/real_game.h"
#include "window/virtual_display.h"

namespace mergehold {
namespace {

using namespace std::chrono_literals;

class RealWindowTest : public ScenarioTest {
 protected:
  VirtualDisplay display;
};

TEST_F(RealWindowTest, FollowsARealMouseAndKeyboardThroughResizingAndMinimising) {
  beforeBoot = DefineControlsScene;
  StartIn("Controls");
  Runtime& runtime = Runtime::Current();
  const Tracked watcher;  // The listeners write to this function's variables, so they must end with it.
  std::atomic<int> clicks = 0, width = 0, steps = 0;
  std::atomic<bool> paused = false, submitted = false;
  Find("north_btn").Require<Button>().clicked.Connect(&watcher, [&] { ++clicks; });
  Find("field").Require<TextInput>().submitted.Connect(&watcher, [&] { submitted = true; });
  runtime.pauseChanged.Connect(&watcher, [&](bool now) { paused = now; });
  Runtime::At(Phase::Commit).Connect(&watcher, [&] {
    width = static_cast<int>(Runtime::Get<Display>().pixels.x);
    ++steps;
  });

  Window window(Window::Kind::OnDisplay, "Mergehold", {1280, 720});
  // The window loop occupies the test's own thread, so input comes from this one. Its checks are
  // EXPECTs: a failed one still lets the thread reach the SIGTERM at its end, on which the test
  // relies to make Run() return.
  const std::jthread player([&] {
    const std::string id = AwaitGameWindow();
    const auto click = [&](int x, int y) {
      Xdotool(fmt::format("mousemove --window {} {} {} click 1", id, x, y));
    };
    click(640, 160);
    EXPECT_TRUE(Eventually([&] { return clicks == 1; }));

    Xdotool(fmt::format("windowsize --sync {} 640 360", id));
    EXPECT_TRUE(Eventually([&] { return width == 640; }));
    // Half the width and height of before, so the same button is at half its coordinates: 640, 160
    // becomes 320, 80.
    click(320, 80);
    EXPECT_TRUE(Eventually([&] { return clicks == 2; }));

    Xdotool("windowfocus --sync " + id);
    click(320, 180);
    // Types "hix", deletes the x and submits, which leaves the "hi" checked after the loop.
    // Without a target window the keys go to whichever has the focus, hence the windowfocus.
    Xdotool("key h i x BackSpace Return");
    EXPECT_TRUE(Eventually([&] { return submitted.load(); }));

    Xdotool("windowunmap " + id);
    EXPECT_TRUE(Eventually([&] { return paused.load(); }));
    // Lets a step already under way finish before the count is taken.
    std::this_thread::sleep_for(200ms);
    const int stepsAtPause = steps;
    const std::clock_t busyBefore = std::clock();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(steps, stepsAtPause);
    // std::clock adds up the processor time of all threads. A loop that spun through the half
    // second would use about 500 ms, and the limit is 100 ms.
    EXPECT_LT(std::clock() - busyBefore, CLOCKS_PER_SEC / 10) << "a paused game must not spin";
    Xdotool("windowmap " + id);
    EXPECT_TRUE(Eventually([&] { return !paused; }));
    std::raise(SIGTERM);
  });
  window.Run();
  EXPECT_EQ(Find("field").Require<TextInput>().GetText(), "hi");
}

TEST_F(RealWindowTest, ARealMouseLeadsFromLaunchIntoTheFirstBattle) {
  // A rehearsal without a window shows where the buttons are.
  std::vector<Vec2> buttons;
  Start();
  for (const char* name : {"play_campaign_button", "fight_button", "roll_btn"}) {
    UntilReachable(10, name);
    Wait(1);
    // The position is later used unscaled as window pixels, so the rehearsal's screen and the real
    // window must be the same size.
    buttons.push_back(PointOn(name));
    Click(name);
  }
  Quit();

  const TemporaryFolder home;
  RealGame game(home.Path());
  const std::filesystem::path save = game.SaveFile();
  const std::string id = AwaitGameWindow();
  // Each button is clicked until the game has saved the tutorial step that follows it.
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_TRUE(Eventually([&] {
      Xdotool(fmt::format("mousemove --window {} {:.0f} {:.0f} click 1 sleep 0.4", id, buttons[i].x,
                          buttons[i].y));
      // The save counts from 1, so button 0 is done at step 2 and button 2 at step 4. A click that
      // came too early is simply repeated.
      return SavedTutorialStep(save) >= static_cast<int>(i) + 2;
    })) << "button "
        << i;
  }

  const ShellResult result = game.Quit();
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(result.output, testing::Not(testing::ContainsRegex("[0-9] error: ")));
  // Read again after the game has ended, this shows that the repeated clicks led no further than
  // the third button's step.
  EXPECT_EQ(SavedTutorialStep(save), 4);
}

}  // namespace
}  // namespace mergehold
