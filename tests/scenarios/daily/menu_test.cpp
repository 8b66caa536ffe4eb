/*
 * Reads what the player owns as one map and moves through the menu by waits, swipes and clicks.
 * Tests take Owned before a step and compare it with Plus afterwards, while DismissRewards checks
 * the toast in between.
 */
#include "scenarios/daily/menu_test.h"

#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"
#include "widgets/icon_view.h"

namespace mergehold {

MenuTest::MenuTest() {
  options.scene = "UIScene";
  seededPreferences["TUTORIAL"] = R"({"0":5})";
}

MenuTest::Holdings MenuTest::Owned() {
  std::vector<Reward> all;
  const auto add = [&](const auto& resources) {
    for (const auto& resource : resources) all.push_back(resource->GetReward());
  };
  add(DataPlayer::GetModule<PlayerMoney>().GetMoneyList());
  add(DataPlayer::GetModule<PlayerInventory>().GetItemResources());
  add(DataPlayer::GetModule<PlayerCharacter>().GetAllCharacter());
  return Plus({}, all);
}

MenuTest::Holdings MenuTest::Plus(Holdings holdings, std::span<const Reward> rewards) {
  for (const Reward& reward : rewards) {
    // Amounts under one key add up: 10 gems and two rewards of 4 give 18. An amount of 0 makes no
    // entry, so an emptied currency equals one never owned.
    if (reward.resNumber != 0) holdings[{reward.resType, reward.resId}] += reward.resNumber;
  }
  return holdings;
}

void MenuTest::Tap(std::string_view name) {
  UntilReachable(2, name);
  Click(name);
  Wait(0.35f);
}

void MenuTest::ScrollTo(std::string_view list, std::string_view name) {
  // Ends after 50 swipes without a failure of its own; the caller's next step has to notice.
  for (int swipes = 0; !CanReach(name) && swipes < 50; ++swipes) {
    DragBetween(PointOn(list), PointOn(list) - Vec2(0, 40));
    Wait(1);
  }
}

void MenuTest::DismissRewards(std::span<const Reward> rewards) {
  UntilReachable(5, "close_rewards");
  std::vector<Reward> shown;
  for (const IconView* view : Find("ui_show_reward").GetAllInChildren<IconView>()) {
    if (view->Object().IsActive()) shown.push_back(view->resource.GetReward());
  }
  // Order and repeats count, not just totals.
  EXPECT_EQ(shown, std::vector(rewards.begin(), rewards.end()));
  Wait(0.2f);
  Tap("close_rewards");
}

}  // namespace mergehold
