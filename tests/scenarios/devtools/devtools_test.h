// A fixture for the developer and example scenes.
#pragma once

#include "framework/ui/ui_frame.h"
#include "framework/ui/window_controller.h"
#include "support/scenario_test.h"

namespace mergehold {

class DevToolsTest : public ScenarioTest {
 protected:
  /// Clicks as soon as the control can be reached, and outwaits the transitions that follow.
  void Press(std::string_view name, int times = 1) {
    for (int i = 0; i < times; ++i) {
      UntilReachable(5, name);
      Click(name);
      Wait(0.6f);
    }
  }

  static std::string CurrentWindow() { return UIFrame::Instance()->GetCurrentWindow()->ScreenId; }
};

}  // namespace mergehold
