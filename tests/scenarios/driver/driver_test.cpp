/*
 * Tests the player of text scripts that drives the game. Play hands a script to RunScript with the
 * fixture itself as the driver, and returns what was printed. The tests look at the effects on a
 * small scene of controls, at the message of a line that fails, and at what a restart keeps.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/bootstrap/game_settings.h"
#include "playtest/script.h"
#include "support/controls_scene.h"
#include "support/scenario_test.h"

namespace mergehold {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The handlers are empty: the component only makes its object one that can be dragged, so that a
// drop can reach Bin.
struct Dragged : Component, DragHandler {
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override {}
};

struct Bin : Component, DropHandler {
  void OnDrop(const PointerEvent&) override { ++drops; }
  int drops = 0;
};

class DriverTest : public ScenarioTest {
 protected:
  // The scene is defined before the boot, so that StartIn finds it by name.
  DriverTest() { beforeBoot = DefineControlsScene; }

  std::string Play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(*this, in, out);
    return out.str();
  }
};

TEST_F(DriverTest, AScriptClicksDragsTypesAndPrints) {
  StartIn("Controls");
  int bought = 0;
  // Other rows have a buy_btn too, one hidden and one covered, so the bare name in the script must
  // find the one in the open row.
  Find("open_row/buy_btn").Require<Button>().clicked.Connect(&Runtime::Current(), [&] { ++bought; });
  Find("north_btn").Add<Dragged>();
  const Bin& bin = Find("lid").Add<Bin>();

  // The text to wait for is "o wo", with a space inside, so the whole rest of the line after the
  // seconds counts as one text.
  const std::string printed =
      Play("click buy_btn\ndrag north_btn lid\nclick field\ntype two words\nuntil 1 o wo\nscreen");
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(bin.drops, 1);
  EXPECT_THAT(printed, AllOf(HasSubstr(": two words"), HasSubstr("click: north_btn field buy_btn\n")));
}

TEST_F(DriverTest, ALineThatCannotBePlayedSaysWhy) {
  StartIn("Controls");
  const std::pair<std::string, std::string> cases[] = {{"click hidden_row/buy_btn", "is hidden"},
                                                       {"click covered_row/buy_btn", "covered by lid"},
                                                       {"drag north_btn nothing", "does not exist"},
                                                       {"until 0.5 Victory", "in vain"},
                                                       {"wait soon", "number of seconds"},
                                                       {"expect", "ends too soon"},
                                                       {"jump", "no such command"}};
  for (const auto& [line, reason] : cases) {
    // The message must quote the line itself as well as the reason, so that a failure in a long
    // script can be found.
    EXPECT_THAT([&] { Play(line); },
                testing::ThrowsMessage<PlaytestFailure>(AllOf(HasSubstr(line), HasSubstr(reason))));
  }
}

TEST_F(DriverTest, ARestartKeepsTheSaveAndTheClockGoesOn) {
  seededPreferences["coins"] = 1;
  StartIn("Controls");
  // Raises the seeded 1 to 2. A restart that seeded the preferences again would bring back the 1.
  Prefs().SetInt("coins", Prefs().GetInt("coins") + 1);
  Play("wait 90\nrestart");
  EXPECT_EQ(Prefs().GetInt("coins"), 2);
  // The 90 seconds waited before the restart must still be on the clock after it.
  EXPECT_EQ(GameSettings::Current().fixedTime, ParseLocalTime("2025-03-12T12:01:30"));
}

}  // namespace
}  // namespace mergehold
