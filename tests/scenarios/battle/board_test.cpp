/*
 * Plays the two rows of hero slots through drags, clicks and direct calls, and checks what
 * merging, rolling, selling and filling leave behind. Tests place heroes with Put, act, and
 * compare the whole board as one string. ExpectAgreement then checks that slots, the battle's list
 * of heroes and the auras still tell the same story. Only the tutorial's test runs with the rounds
 * enabled; the others use the sandbox.
 */
#include "battle/board/board_hooks.h"
#include "battle/flow/generator.h"
#include "battle/flow/stat_modifier_controller.h"
#include "engine/core/random.h"
#include "engine/ui/input.h"
#include "game/player/player_campaign.h"
#include "game/player/player_money.h"
#include "scenarios/battle/battle_test.h"

namespace mergehold {
namespace {

// The hero whose aura raises the attack of the field by 30 percent, once however many captains
// stand there.
constexpr int kCaptain = 20004;
constexpr int kSlotsPerRow = 6;

class MergeBoard : public BattleTest {
 protected:
  // Numbers both rows as one: 0 to 5 are the field, 6 to 11 the bench.
  static RollSlot& Slot(int index) {
    return index < kSlotsPerRow ? Field(index) : Bench(index - kSlotsPerRow);
  }
  static int Captains() { return StatModifierController::instance()->GetDataWithId(kCaptain).count(); }
  // Replaces the balance and does not add to it.
  static void Grant(int summonPoints) {
    DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::SummonPoint, summonPoints);
  }

  /// The field and then the bench; a hero is a letter for its id and a digit for its star.
  static std::string Layout() {
    // For example, "a2.b5...|a1....." is 20001 with two stars and 20002 with five on the field,
    // and 20001 with one star on the bench.
    std::string layout;
    for (int i = 0; i < 2 * kSlotsPerRow; ++i) {
      const Ally* hero = Slot(i).GetAlly();
      if (i == kSlotsPerRow) layout += '|';
      layout +=
          hero ? fmt::format("{:c}{}", 'a' + hero->Id() - CharacterId::kFirstHero, hero->dataInGame.STAR())
               : ".";
    }
    return layout;
  }

  // The assertions leave this function only, not the test that calls it, so a loop has to look at
  // HasFailure itself.
  static void ExpectAgreement() {
    std::vector<Handle<Ally>> standing;
    for (int i = 0; i < 2 * kSlotsPerRow; ++i) {
      Ally* hero = Slot(i).GetAlly();
      if (!hero) continue;
      ASSERT_TRUE(hero->Object().IsActive());
      ASSERT_EQ(hero->Object().Parent(), &Slot(i).Object());
      if (i < kSlotsPerRow) standing.emplace_back(hero);
      const auto& modifiers = hero->Stat(StatType::Atk).GetStatModifierList();
      const auto carried = [&](StatModType type) {
        return std::ranges::count(modifiers, type, &StatModifier::Type);
      };
      // The flat modifier is the keep's aura and the percentage is the captain's. A second one of
      // either kind would mean that a move applied an aura again without taking the old one off.
      // The bench carries neither. The check is an upper bound because heroes placed with Put have
      // no aura yet.
      ASSERT_LE(carried(StatModType::Flat), i < kSlotsPerRow ? 1 : 0);
      ASSERT_LE(carried(StatModType::PercentAdd), i < kSlotsPerRow && Captains() > 0 ? 1 : 0);
    }
    // The order is left open, since heroes join the list in the order they arrive, not by slot. A
    // hero listed twice still fails.
    ASSERT_THAT(Battle().towerList, testing::UnorderedElementsAreArray(standing));
    // A subset, not an equal set: a captain that Put placed is not counted before a move touches
    // the field.
    ASSERT_THAT(StatModifierController::instance()->GetDataWithId(kCaptain).sources,
                testing::IsSubsetOf(standing));
  }
};

TEST_F(MergeBoard, ADragMergesMovesExchangesOrSells) {
  StartSandbox();
  Put(Field(0), 20001);
  Put(Field(1), 20001);
  Put(Field(2), 20002, 5);
  Put(Bench(0), 20001, 2);
  Put(Bench(1), 20002, 5);
  // Each row starts from the layout that the row above left. Different stars change places, equal
  // heroes of equal stars merge in the slot they are dropped on, and two heroes of five stars stay
  // as they are, since `mergeMax` is 5.
  const std::tuple<const char*, const char*, const char*> moves[] = {
      {"field_slot_0", "bench_slot_0", "a2a1b5...|a1b5...."},  // Other stars.
      {"field_slot_1", "bench_slot_0", "a2.b5...|a2b5...."},
      {"bench_slot_0", "field_slot_0", "a3.b5...|.b5...."},
      {"bench_slot_1", "field_slot_2", "a3.b5...|.b5...."},  // The highest star.
      {"field_slot_0", "field_slot_5", "..b5..a3|.b5...."},
      {"field_slot_0", "field_slot_5", "..b5..a3|.b5...."},  // From an empty slot.
      {"field_slot_5", "back_btn", "..b5..a3|.b5...."},
  };
  for (const auto& [from, to, layout] : moves) {
    Drag(from, to);
    EXPECT_EQ(Layout(), layout) << from << " to " << to;
    ExpectAgreement();
  }
  // Three stars give 300, and the keep's aura adds 50 once, though the hero has been moved since
  // its merge.
  EXPECT_EQ(Field(5).GetAlly()->attackStat(), 3 * kHeroAtk + kKeepAtk);
  EXPECT_EQ(Field(5).GetAlly()->SortingOrder(), 7);

  EXPECT_FALSE(CanReach("sell_slot"));
  // The sell slot cannot be reached until a drag is under way, so the target comes from its
  // position in the world.
  DragBetween(PointOn("field_slot_2"),
              Camera::MainView().WorldToScreen(Board().sellSlot->Object().Position()));
  EXPECT_EQ(Layout(), ".....a3|.b5....");
  EXPECT_EQ(SummonPoints(), 0);
  ExpectAgreement();
}

TEST_F(MergeBoard, ADragMarksThePartnersAndEndsWhenItsSlotIsHidden) {
  StartSandbox();
  const Ally& hero = Put(Bench(0), 20001);
  Put(Field(0), 20001);
  Put(Field(1), 20002);
  const auto shows = [](RollSlot& slot, const char* hint) {
    return slot.Object().FindActive(hint) != nullptr;
  };
  Input::Current().MovePointer(PointOn("bench_slot_0"));
  Input::Current().PressPointer();
  Input::Current().MovePointer(windowSize / 2.0f);
  Step();
  // The dragged hero is hidden, which makes it look like a free object to a careless pool; the
  // Summon below checks that it is not handed out again.
  EXPECT_FALSE(hero.Object().IsActive());
  EXPECT_TRUE(shows(Field(0), "merge_hint") && shows(Field(2), "move_hint"));
  EXPECT_FALSE(shows(Field(1), "merge_hint") || shows(Bench(0), "merge_hint"));
  EXPECT_NE(Field(3).Summon(20001), &hero) << "the pool took the dragged hero for a free one";

  Bench(0).Object().SetActive(false);
  // Asks for the hero's own flag, because its slot is hidden and the hero with it.
  EXPECT_TRUE(hero.Object().IsActiveSelf());
  EXPECT_FALSE(CanReach("sell_slot") || shows(Field(0), "merge_hint"));
}

TEST_F(MergeBoard, EachRollCostsTenMoreAndARefusedOneNothing) {
  StartSandbox();
  Grant(25);
  // Points, then the price of the next roll. The first two rolls cost 0 and 10 and leave 15, which
  // is too little for the third at 20.
  for (const char* cost : {"25/0", "25/10", "15/20"}) {
    Expect(cost);
    Click("roll_btn");
  }
  Expect("Not enough");
  EXPECT_EQ(Battle().towerList.size(), 2u);
  Wait(2);

  Grant(900);
  // Ten rolls fill the ten slots still empty, at 20 to 110 points, 650 together, which leaves 250.
  // The eleventh finds no slot and costs nothing, so the price stays at 120.
  for (int i = 0; i < 11; ++i) Click("roll_btn");
  EXPECT_THAT(Layout(), testing::Not(testing::HasSubstr(".")));
  Expect("250/120");
  ExpectAgreement();
}

TEST_F(MergeBoard, AutoMergeUnlocksWithAStageAndMergesTowardsTheField) {
  StartSandbox();
  EXPECT_FALSE(CanReach("auto_merge"));
  DataPlayer::GetModule<PlayerCampaign>().SetLastStagePass(101005);
  Restart();
  Put(Field(1), 20001, 2);
  Put(Field(3), 20001);
  Put(Bench(0), 20001);
  Put(Bench(1), 20002);
  // One click merges in a chain: the two heroes of one star make a second one of two stars, and
  // that pair makes three stars in field slot 1.
  Click("auto_merge");
  EXPECT_EQ(Layout(), ".a3....|.b1....");
  EXPECT_TRUE(Find("auto_merge").FindActive("on_mark"));
  Put(Bench(2), 20002);
  // The second click switches merging off, so the new pair on the bench stays apart.
  Click("auto_merge");
  EXPECT_EQ(Layout(), ".a3....|.b1b1...");
}

TEST_F(MergeBoard, AutoFillSendsTheHighestStarsFirst) {
  StartSandbox();
  Put(Field(1), 20001);
  for (const auto& [slot, id, star] :
       {std::tuple(0, 20001, 1), {1, 20002, 3}, {2, 20003, 2}, {3, 20005, 3}}) {
    Put(Bench(slot), id, star);
  }
  // The hero already on the field keeps its slot. The free ones fill from the left by star, and
  // equal stars keep their order on the bench: b3 before e3.
  Click("auto_fill");
  EXPECT_EQ(Layout(), "b3a1e3c2a1.|......");
  Generator::instance()->GenerateAlly();
  EXPECT_EQ(Battle().towerList.size(), 6u);
  ExpectAgreement();
}

TEST_F(MergeBoard, AurasComeWithADragAndTheCaptainsGoesWithTheLastCountedOne) {
  StartSandbox();
  // 100 + 50 = 150 with the keep's aura, and 150 * 1.3 = 195 with a captain's as well.
  constexpr float kWithKeep = kHeroAtk + kKeepAtk, kWithCaptain = kWithKeep * 1.3f;
  const Ally& hero = Put(Field(0), 20001);
  Put(Field(1), kCaptain);
  Put(Bench(0), kCaptain);
  EXPECT_EQ(hero.attackStat(), kHeroAtk);

  // The first move stays on the bench, so no aura is applied yet. The second captain on the field
  // raises the count but not the attack, and the bonus goes only when the count is back at 0.
  const std::tuple<RollSlot*, RollSlot*, int, float> moves[] = {
      {&Bench(0), &Bench(1), 0, kHeroAtk},
      {&Field(1), &Field(2), 1, kWithCaptain},
      {&Field(2), &Field(1), 1, kWithCaptain},
      {&Bench(1), &Field(2), 2, kWithCaptain},
      {&Field(1), &Bench(0), 1, kWithCaptain},
      {&Field(2), &Bench(0), 0, kWithKeep},  // Merged away.
      {&Field(0), &Field(3), 0, kWithKeep},
      {&Bench(0), &Field(0), 1, kWithCaptain},
      {&Field(0), Board().sellSlot.Get(), 0, kWithKeep}};
  for (const auto& [from, to, captains, attack] : moves) {
    Move(*from, *to);
    EXPECT_EQ(Captains(), captains) << Layout();
    EXPECT_FLOAT_EQ(hero.attackStat(), attack) << Layout();
  }
}

TEST_F(MergeBoard, RandomMovesKeepSlotsFieldListAndAurasInAgreement) {
  StartSandbox();
  SpawnRow(3);
  // The upper bound is exclusive: slot 12 does not exist. Both ends of a move may be the same
  // slot, or empty.
  const auto anySlot = []() -> RollSlot& { return Slot(Random::Range(0, 2 * kSlotsPerRow)); };
  for (int turn = 0; turn < 4000 && !HasFailure(); ++turn) {
    RollSlot& slot = anySlot();
    switch (Random::Range(0, 12)) {
      case 0:
        Board().OnClickRoll();
        break;
      case 1:
        Board().AutoFill();
        break;
      case 2:
        DataPlayer::GetModule<PlayerCampaign>().SetAutoMerge();
        Board().AutoMerge();
        break;
      case 3:
      case 4:
        Move(slot, *Board().sellSlot);
        break;
      case 5:
      case 6:
        // Put does not look at what a slot holds, so only an empty one is used.
        if (!slot.GetAlly()) Put(slot, kCaptain);
        break;
      default:
        Move(slot, anySlot());
    }
    // Often no step at all, so that some actions follow each other within one frame.
    Step(Random::Range(0, 4));
    ExpectAgreement();
  }
}

TEST_F(MergeBoard, TheTutorialRollsGolemsHearsOfTheBoardAndHoldsTheRoundsBack) {
  // Replaces the fixture's value, and has to be set before the battle starts.
  seededPreferences["TUTORIAL"] = R"({"0":4})";
  StartBattle();
  const Tracked tutorial;
  int ready = 0, drags = 0;
  BoardHooks::Current().readyToMerge.Connect(&tutorial, [&] { ++ready; });
  BoardHooks::Current().dragBegan.Connect(&tutorial, [&] { ++drags; });
  for (int i = 0; i < 3; ++i) Board().OnClickRoll();
  Wait(10);
  EXPECT_EQ(Layout(), "f1f1f1...|......");
  EXPECT_EQ(ready, 2);
  EXPECT_FALSE(Battle().isStartGame);
  // The bench is empty here, and the signal is still expected.
  Board().BeginDrag(Bench(0));
  EXPECT_EQ(drags, 1);
}

TEST_F(MergeBoard, TheHighestMergeShakesTheViewAndDraggingTheSceneryScrollsIt) {
  StartSandbox();
  const auto centre = [] { return Camera::MainView().world.Centre(); };
  const Vec2 rest = centre();
  // Two heroes of three stars make four, which leaves the view still; two of four make the
  // highest, five, which shakes it.
  for (const int star : {3, 4}) {
    Put(Field(star), 20001, star);
    Put(Bench(0), 20001, star);
    Move(Bench(0), Field(star));
    bool shaken = false;
    for (int i = 0; i < 12; ++i, Step()) shaken |= centre() != rest;
    EXPECT_EQ(shaken, star == 4);
    EXPECT_EQ(centre(), rest);
  }

  const Vec2 right = windowSize * Vec2(0.9f, 0.25f), left = windowSize * Vec2(0.1f, 0.25f);
  // A drag that begins on a slot leaves the view alone; one on the scenery scrolls it, and the
  // opposite drag brings it back.
  const std::tuple<Vec2, Vec2, float> drags[] = {
      {PointOn("bench_slot_5"), left, 0}, {right, left, 8}, {left, right, 0}};
  for (const auto& [from, to, x] : drags) {
    DragBetween(from, to);
    Wait(0.2f);
    EXPECT_NEAR(centre().x, x, 1e-3);
  }
}

}  // namespace
}  // namespace mergehold
