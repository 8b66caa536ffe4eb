/*
 * Checks the developer's test panel in a battle: zoom, speed, the buttons that create heroes and
 * enemies, and that a player never sees it. OpenPanel turns the developer option on before the
 * boot and switches the battle's process off, so that no rounds interfere. The tests then press
 * the panel's buttons and read the result from the camera, the battle and the bench.
 */
#include "battle/board/roll_controller.h"
#include "battle/flow/game_play_controller.h"
#include "framework/localization/localization.h"
#include "scenarios/devtools/devtools_test.h"

namespace mergehold {
namespace {

class TestPanel : public DevToolsTest {
 protected:
  TestPanel() { seededPreferences["TUTORIAL"] = R"({"0":5})"; }

  /// In a battle without rounds, with all the panel's buttons shown.
  void OpenPanel() {
    options.developer = true;
    StartIn("GamePlay");
    Battle().processController->SetEnabled(false);
    Battle().isTesting = true;
    // The buttons stay out of reach until the panel is opened and hide_all has brought them out.
    EXPECT_FALSE(CanReach("gen_ally"));
    Press("show_test_panel");
    Press("hide_all");
  }

  // Dereferences the instance without a check, so it may be called only after StartIn has loaded
  // the battle.
  static GamePlayController& Battle() { return *GamePlayController::instance(); }
};

TEST_F(TestPanel, APlayerMeetsNoneOfIt) {
  StartIn("GamePlay");
  Wait(1);
  EXPECT_FALSE(CanReach("show_test_panel") || CanReach("gen_ally"));
}

TEST_F(TestPanel, ZoomStopsAtItsLimits) {
  OpenPanel();
  float& size = Camera::instance()->size;
  Press("zoom_in", 4);
  EXPECT_EQ(size, 4.5f);
  // A press adds 0.5, so 8.7 becomes 9.2 and oversteps the limit once; the next press settles on
  // 9.
  size = 8.7f;
  Step();
  Press("zoom_out");
  EXPECT_FLOAT_EQ(size, 9.2f);
  Press("zoom_out");
  EXPECT_EQ(size, 9);
}

TEST_F(TestPanel, SpeedReachesTheFieldAndStaysPositive) {
  OpenPanel();
  // Puts a hero on the field, which the list must hold before its first entry is taken.
  Press("roll_btn");
  const Ally& hero = *Battle().towerList.at(0);
  Press("speed_up");
  EXPECT_FLOAT_EQ(hero.speedBonus, 1.2f);
  // Going down from 1.2 in steps of 0.2 would reach 0 at the sixth press, so eight presses show
  // that the speed stops above it.
  for (int i = 0; i < 8; ++i) {
    Press("speed_down");
    EXPECT_GT(hero.speedBonus, 0);
  }
  EXPECT_LT(hero.speedBonus, 0.21f);
}

TEST_F(TestPanel, FillsOnlyEmptySlotsAndOnlyAfterAPick) {
  OpenPanel();
  const auto& bench = RollController::instance()->rollSlotList->rollSlots;
  Press("gen_ally");
  EXPECT_FALSE(bench[0]->GetAlly());

  // Slot 2 is taken beforehand and must keep its 20001. The first pick fills all the other slots
  // with 20007, so the later pick of 20003 finds none empty and changes nothing.
  bench[2]->Summon(20001);
  Press("pick_20007");
  EXPECT_FALSE(CanReach("pick_20007"));
  EXPECT_EQ(TextOf("current_hero"), Localization::Current().Get("hero_name", "hero_20007"));
  Press("gen_ally");
  Press("show_scroll");
  Press("pick_20003");
  Press("gen_ally");
  for (const auto& slot : bench) {
    ASSERT_TRUE(slot->GetAlly());
    EXPECT_EQ(slot->GetAlly()->Id(), slot->ID == 2 ? 20001 : 20007);
    EXPECT_EQ(slot->GetAlly()->dataInGame.STAR(), 1);
  }
}

TEST_F(TestPanel, ButtonsHideAndComeBackWiredOnce) {
  OpenPanel();
  Press("hide_all");
  EXPECT_FALSE(CanReach("gen_enemy") || CanReach("roll_btn"));
  Press("hide_all");
  EXPECT_TRUE(CanReach("gen_enemy") && CanReach("roll_btn"));
  Press("hide_test_btn");
  EXPECT_FALSE(CanReach("gen_enemy") || CanReach("hide_all"));
  EXPECT_TRUE(CanReach("gen_ally"));

  // Opening the panel twice must not connect its buttons twice, or one press would create two
  // enemies.
  Press("show_test_panel", 2);
  Press("gen_enemy");
  EXPECT_EQ(Battle().enemyList.size(), 1);
}

}  // namespace
}  // namespace mergehold
