// A fixture that starts in the menu, past the tutorial, and watches what the player owns.
#pragma once

#include <map>

#include "game/economy/resource.h"
#include "support/scenario_test.h"

namespace mergehold {

class MenuTest : public ScenarioTest {
 protected:
  /// Amounts by type and id, without those of 0.
  using Holdings = std::map<std::pair<ResourceType, int>, int64_t>;

  MenuTest();

  /// The wallet, the bag and the roster.
  static Holdings Owned();
  static Holdings Plus(Holdings holdings, std::span<const Reward> rewards);

  /// Clicks as soon as the control can be reached, and lets what it opens or closes settle.
  void Tap(std::string_view name);
  /// Swipes the list on until the control can be reached.
  void ScrollTo(std::string_view list, std::string_view name);
  /// Fails unless the reward toast lists exactly these, then closes it.
  void DismissRewards(std::span<const Reward> rewards);
};

}  // namespace mergehold
