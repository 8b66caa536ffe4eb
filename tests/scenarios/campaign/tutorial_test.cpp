#include "battle/board/roll_slot.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "game/player/player_tutorial.h"
#include "scenarios/campaign/road_test.h"
#include "standins/test_analytics.h"
#include "support/shell.h"

namespace mergehold {
namespace {

class Tutorial : public RoadTest {
 protected:
  static int SavedStep() { return DataPlayer::GetModule<PlayerTutorial>().GetStep(); }

  /// Does what the screen asks for until `step` is reached. Without advice, it heads for the next roll.
  void FollowUntil(int step) {
    constexpr int kMostMoves = 40;
    for (int move = 0; SavedStep() < step; ++move) {
      if (move == kMostMoves) Fail("the tutorial offers no way on");
      Wait(1);
      if (Shows("Drag one hero")) {
        Drag("field_slot_0", "field_slot_1");
        continue;
      }
      for (const char* button : {"roll_btn", "fight_button", "play_campaign_button"}) {
        if (!CanReach(button)) continue;
        Click(button);
        break;
      }
    }
  }

  void MergeAPair() {
    for (const Handle<RollSlot>& from : Battle().allySlots) {
      for (const Handle<RollSlot>& to : Battle().allySlots) {
        if (from != to && to->CanMerge(from.Get())) return Drag(from->Object().Name(), to->Object().Name());
      }
    }
  }
};

TEST_F(Tutorial, LeadsFromAnEmptySaveToAVictoryThatIsPaidOnce) {
  Start();
  const int64_t coins = Held(MoneyType::Coin), stamina = Held(MoneyType::Stamina);
  FollowUntil(3);
  EXPECT_EQ(Held(MoneyType::Stamina), stamina - EntryCost(kFirstStage).number);
  FollowUntil(5);
  EXPECT_TRUE(
      std::ranges::any_of(Battle().towerList, [](const auto& hero) { return hero->dataInGame.STAR() == 2; }));

  for (int second = 0, rolls = 3; !Battle().fightFinish && second < 600; ++second, Wait(1)) {
    MergeAPair();
    if (Held(MoneyType::SummonPoint) < 10 * rolls) continue;
    Click("roll_btn");
    ++rolls;
  }
  Until(3, "Victory");
  Press("home_btn");
  UntilHome();

  Restart();
  UntilHome();
  Expect("Map 1 - Stage 2");
  EXPECT_EQ(Campaign().GetLastStagePass(), kFirstStage);
  EXPECT_EQ(Held(MoneyType::Coin), coins + FirstPrize());
  EXPECT_LT(Held(MoneyType::Stamina), stamina);
  const std::string events = ReadTextFile(options.saveFile.parent_path() / kAnalyticsFileName);
  EXPECT_THAT(events, testing::HasSubstr(R"({"service":"analytics","event":"play_101001")"));
  EXPECT_THAT(events, testing::HasSubstr("play_first"));
}

class TutorialRestart : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestart, LeavesAWayIntoTheFirstRound) {
  Start();
  FollowUntil(GetParam());
  Restart();
  EXPECT_EQ(SavedStep(), GetParam());
  FollowUntil(5);
  Until(10, "ROUND 1");
}

INSTANTIATE_TEST_SUITE_P(AtStep, TutorialRestart, testing::Range(1, 5));

/// The window's size in pixels. The canvas grows along the longer side, so each shape moves things apart.
class TutorialLayout : public Tutorial, public testing::WithParamInterface<Vec2> {
 protected:
  /// A box around what the object and those below it draw at this moment, in window pixels. A picture
  /// counts with its transparent margin, a label only with its letters.
  static Bounds Drawn(const SceneObject& object) {
    DrawList list;
    const Affine toPixels = Camera::MainView().ToPixels();
    for (Graphic* graphic : object.GetAllInChildren<Graphic>()) {
      if (graphic->IsEnabled() && graphic->Object().IsActive())
        graphic->Draw({list, toPixels * graphic->Object().ToWorld(), Color()});
    }
    std::optional<Bounds> box;
    for (const Quad& quad : list.Quads()) {
      for (const Vertex& corner : quad)
        box = box ? box->Union({corner.position, corner.position}) : Bounds{corner.position, corner.position};
    }
    return box.value_or(Bounds());
  }

  /// Fails for each thing to read that the step's hand, captain or bubble overlaps, at any moment of a tap.
  void ExpectInView(std::string_view step, const std::vector<std::string_view>& toRead) {
    Until(2, "the hand", [] { return World::Current().SceneRoot().FindActive("tutorial_hand") != nullptr; });
    Wait(0.4f);  // The bubble's pop.
    const std::vector<std::string> covers = {"tutorial_hand", fmt::format("{}/guide", step),
                                             fmt::format("{}/bubble", step)};
    constexpr int kTapTenths = 8;
    for (int tenth = 0; tenth < kTapTenths; ++tenth, Wait(0.1f)) {
      for (const std::string& cover : covers) {
        for (const std::string_view words : toRead) {
          EXPECT_FALSE(Drawn(Find(cover)).Overlaps(Drawn(Find(words))))
              << cover << " covers " << words << " at " << tenth << "/10 s of the tap";
        }
      }
    }
  }
};

TEST_P(TutorialLayout, CoversNothingThatThePlayerReads) {
  windowSize = GetParam();
  Start();
  UntilReachable(10, "play_campaign_button");
  ExpectInView("step_1", {"button_chest/label", "play_campaign_button/label", "require_view", "current_stage",
                          "map_hint"});
  Press("play_campaign_button");
  UntilReachable(10, "fight_button");
  ExpectInView("step_2", {"advice", "fight_button/label", "roster", "roster_title", "lineup"});
}

INSTANTIATE_TEST_SUITE_P(AtEachShape, TutorialLayout,
                         testing::Values(Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(Tutorial, EndsWhenNoRollIsLeftToBringTheMergeStep) {
  seededPreferences[std::string(KeyUtils::TUTORIAL)] = R"({"0":4})";
  Start();
  GoIntoBattle();
  // Any drag with the step on show would finish it, so the first two slots are never both filled.
  for (const char* slot : {"bench_slot_0", "bench_slot_1"}) {
    Press("roll_btn");
    Drag("field_slot_0", slot);
  }
  EXPECT_EQ(SavedStep(), 4);
  Press("roll_btn");
  Until(10, "ROUND 1");
}

TEST_F(Tutorial, LetsGoOfAPlayerWhoCannotPayForTheStage) {
  Start();
  Wallet().SetOne(MoneyType::Stamina, 0);
  Press("play_campaign_button");
  Until(1, "Not enough, you need");
  UntilReachable(3, "shop");
  Wallet().SetOne(MoneyType::Stamina, 100);
  FollowUntil(5);
}

}  // namespace
}  // namespace mergehold
