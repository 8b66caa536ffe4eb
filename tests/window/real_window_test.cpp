#include <atomic>
#include <csignal>
#include <ctime>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/save_file.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "support/controls_scene.h"
#include "support/scenario_test.h"
#include "support/shell.h"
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
  std::atomic<int> clicks = 0, width = 0, steps = 0;
  std::atomic<bool> paused = false, submitted = false;
  Find("north_btn").Require<Button>().clicked.Connect(&runtime, [&] { ++clicks; });
  Find("field").Require<TextInput>().submitted.Connect(&runtime, [&] { submitted = true; });
  runtime.pauseChanged.Connect(&runtime, [&](bool now) { paused = now; });
  Runtime::At(Phase::Commit).Connect(&runtime, [&] {
    width = static_cast<int>(Runtime::Get<Display>().pixels.x);
    ++steps;
  });

  Window window(Window::Kind::OnDisplay, "Mergehold", {1280, 720});
  const std::jthread player([&] {
    const std::string id = AwaitGameWindow();
    const auto click = [&](int x, int y) { Xdotool(fmt::format("mousemove --window {} {} {} click 1", id, x, y)); };
    click(640, 160);
    EXPECT_TRUE(Eventually([&] { return clicks == 1; }));

    Xdotool(fmt::format("windowsize --sync {} 640 360", id));
    EXPECT_TRUE(Eventually([&] { return width == 640; }));
    click(320, 80);
    EXPECT_TRUE(Eventually([&] { return clicks == 2; }));

    Xdotool("windowfocus --sync " + id);
    click(320, 180);
    Xdotool("key h i x BackSpace Return");
    EXPECT_TRUE(Eventually([&] { return submitted.load(); }));

    Xdotool("windowunmap " + id);
    EXPECT_TRUE(Eventually([&] { return paused.load(); }));
    std::this_thread::sleep_for(200ms);
    const int stepsAtPause = steps;
    const std::clock_t busyBefore = std::clock();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(steps, stepsAtPause);
    EXPECT_LT(std::clock() - busyBefore, CLOCKS_PER_SEC / 10) << "a paused game must not spin";
    Xdotool("windowmap " + id);
    EXPECT_TRUE(Eventually([&] { return !paused; }));
    std::raise(SIGTERM);
  });
  window.Run();
  EXPECT_EQ(Find("field").Require<TextInput>().GetText(), "hi");
}

TEST_F(RealWindowTest, TheGameItselfStartsTakesClicksAndQuitsCleanly) {
  const TemporaryFolder home;
  const std::filesystem::path processId = home.Path() / "pid";
  auto game = std::async(std::launch::async, [&] {
    return RunShell(fmt::format("echo $$ > {}; XDG_DATA_HOME={} exec timeout 120 {} --time-url http://127.0.0.1:1/",
                                Quoted(processId), Quoted(home.Path()), Quoted(BuiltProgram("mergehold"))));
  });
  const std::string id = AwaitGameWindow();
  // The clicks go on from the loading screen well into the menu.
  Xdotool(fmt::format("mousemove --window {} 640 360 click --repeat 16 --delay 500 1", id));
  kill(std::stoi(ReadTextFile(processId)), SIGTERM);

  const ShellResult result = game.get();
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(result.output, testing::Not(testing::HasSubstr(" error: ")));
  EXPECT_FALSE(SaveFile(home.Path() / "mergehold/save.db").All().empty());
}

}  // namespace
}  // namespace mergehold
