/*
 * Tests tweens, sequences, animators, skeletons and behaviour trees by playing them for a known
 * time and comparing positions, counters or draw lists with values worked out by hand. Objects and
 * their animation data are built from JSON, and `Wait` or `Step` moves time on. The rig event
 * tests share the fixture's two-event skeleton, and the tree test steers its tasks through a
 * `Script` held by the runtime.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/time.h"
#include "engine/render/presenter.h"
#include "support/engine_test.h"

namespace mergehold {
namespace {

class Animation : public EngineTest {
 protected:
  /// A one-second attack with two events, each of which adds one to `events`.
  SkeletonAnimation& RigWithTwoEventsALap(int& events) {
    Assets().Define("Test/rig", R"({"extends": "Skeletons/10001",
        "animations": {"attack": {"duration": 1, "events": [[0, "first"], [0.5, "attack"]]}}})");
    auto& rig =
        Build(R"({"name": "o", "SkeletonAnimation": {"data": "Test/rig"}})").Require<SkeletonAnimation>();
    // The handler keeps a reference to `events`, so the counter must outlive the playing of the
    // rig.
    rig.eventRaised.Connect(&rig, [&events](const auto&, const std::string&) { ++events; });
    return rig;
  }
};

TEST_F(Animation, ATweenArrivesOnTimeAndCallsBackOnce) {
  SceneObject& object = Build(R"({"name": "o"})");
  int completions = 0;
  const auto move = [&](float x) {
    return Tweens::MoveXTo(object, x, 0.5f).SetEase(Ease::Linear).OnComplete(&object, [&] { ++completions; });
  };

  const Tween played = move(10);
  Wait(0.25f);
  EXPECT_NEAR(object.Position().x, 5, 1e-4);
  Wait(0.25f);
  // The tween has already arrived, so completing it by hand must not call back a second time.
  played.Complete();
  EXPECT_EQ(object.Position().x, 10);
  EXPECT_EQ(completions, 1);

  // Only `Complete` jumps to its target and calls back. The killed tweens to 30 and 40 leave the
  // object at 20 and the count at 2.
  move(20).Complete();
  move(30).Kill();
  move(40);
  Tweens::KillAllOf(object);
  Wait(1);
  EXPECT_EQ(object.Position().x, 20);
  EXPECT_EQ(completions, 2);
}

TEST_F(Animation, TweensLoopPlayBackwardsAndIgnoreTheTimeScaleOnRequest) {
  float looping = 0, backwards = 0, scaled = 0;
  Time::SetScale(0);
  Tweens::To(&*runtime, looping, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever).SetUnscaled();
  // `From` swaps the ends: the value jumps to 8 at once, before any time passes, and runs back to
  // the 0 it held.
  Tweens::To(&*runtime, backwards, 8, 1).From().SetUnscaled();
  Tweens::To(&*runtime, scaled, 1, 1);
  EXPECT_EQ(backwards, 8);
  Wait(3.5f);
  // Three and a half laps from 0 to 1 end halfway through the fourth.
  EXPECT_NEAR(looping, 0.5f, 1e-3);
  EXPECT_EQ(backwards, 0);
  EXPECT_EQ(scaled, 0);
}

TEST_F(Animation, ASequenceStartsEachPartWhereTheLastLeftOff) {
  float value = 0, beside = 0, seen = 0;
  const Owner owner = &*runtime;
  Sequence(owner)
      .Append(Tweens::To(owner, value, 10, 1))
      .AppendCallback([&] { seen = value; })
      .AppendInterval(1)
      .Append(Tweens::To(owner, value, 20, 1).SetEase(Ease::Linear))
      .Join(Tweens::To(owner, beside, 2, 1).SetEase(Ease::Linear));
  // One second of tween and one of interval leave the last pair half done. The second tween starts
  // from the 10 it finds, giving 15; a start taken at its creation, when the value was 0, would
  // give 10.
  Wait(2.5f);
  EXPECT_EQ(seen, 10);
  EXPECT_NEAR(value, 15, 1e-3);
  EXPECT_NEAR(beside, 1, 1e-3);
}

TEST_F(Animation, AnAnimatorMovesFromTheRestPose) {
  SceneObject& object = Build(R"({"name": "o", "at": [5, 0], "Animator": {"states": {"hop": {"duration": 1,
      "tracks": [{"target": ".", "move": [[0, 0, 0], [1, 0, 4, "linear"]]}]}}}})");
  // The second round shows that the track is added to the rest pose at y 0. Added to where the
  // first hop ended, at y 4, it would reach 6 at half time instead of 2.
  for (int round = 0; round < 2; ++round) {
    object.Require<Animator>().Play("hop");
    Wait(0.5f);
    EXPECT_NEAR(object.Position().y, 2, 1e-3);
    Wait(1);
    EXPECT_EQ(object.Position(), Vec3(5, 4, 0));
  }
}

TEST_F(Animation, RigEventsComeOnceALapUnseenAndAtAnySpeed) {
  int events = 0;
  SkeletonAnimation& rig = RigWithTwoEventsALap(events);
  // Events fall at 0 and 0.5 of each lap. In 1.9 seconds one lap gives 2, and looping gives 4, at
  // 0, 0.5, 1 and 1.5. At speed 200 the animation covers 380 seconds, so 380 / 0.5 + 1 = 761, give
  // or take the one at the very end.
  for (const auto& [speed, loop, expected] :
       {std::tuple(1.0f, false, 2), std::tuple(1.0f, true, 4), std::tuple(200.0f, true, 761)}) {
    events = 0;
    rig.SetAnimation("attack", loop).timeScale = speed;
    EXPECT_FALSE(rig.Current()->IsComplete());
    Wait(1.9f);
    EXPECT_NEAR(events, expected, speed > 1 ? 1 : 0);
    EXPECT_TRUE(rig.Current()->IsComplete());
  }
}

TEST_F(Animation, APaceTooFastToSeeRaisesABoundedBurstAndGoesOn) {
  int events = 0;
  SkeletonAnimation& rig = RigWithTwoEventsALap(events);
  // The second pace takes the animation so far that one more turn is lost in the rounding of its time. Each
  // step covers far more than the last turns, and those hold each of the two events once a turn.
  for (const float speed : {1e6f, 1e30f}) {
    SCOPED_TRACE(speed);
    rig.SetAnimation("attack", true).timeScale = speed;
    // Repeated steps show that a capped burst does not end the animation: the next step raises as
    // many again.
    for (int step = 0; step < 3; ++step) {
      events = 0;
      Step();
      ASSERT_EQ(events, 2 * Timeline::kMostTurns) << "step " << step;
    }
  }
}

TEST_F(Animation, ABoneTurnsItsPartsClockwiseAboutItsJoint) {
  Assets().Define("Test/rig", R"({"origin": [256, 470], "skins": {"skin_1": "Enemies/10001"},
      "bones": {"arm": {"parent": "root", "at": [256, 370]}, "root": {"at": [256, 470]}},
      "slots": [{"part": "shadow", "bone": "arm"}],
      "animations": {"fall": {"duration": 1, "bones": {"root": {"rotate": [[0, 90]]}}}}})");
  SceneObject& object = Build(R"({"name": "o", "children": [{"name": "pin"}],
      "SkeletonAnimation": {"data": "Test/rig", "animation": "fall", "pins": {"arm": "pin"}}})");
  EXPECT_NEAR(object.Find("pin")->Position().y, 1, 1e-5);

  // The flash adds a second, additive batch over the normal one.
  object.Require<SkeletonAnimation>().flash = 0.5f;
  DrawList list;
  Presenter().Draw(list);
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[1].blend, Blend::Additive);
  // Sheet pixels run downwards, 100 to a unit, so a corner (x, y) stands at (x, -y) in the world.
  // A quarter turn clockwise about the root's joint takes that to (-y, -x): a corner at (1, -2)
  // goes from (1, 2) to (2, -1).
  const Vec2 corner = (Assets().Require<Sprite>("Enemies/10001#shadow").area.min - Vec2(256, 470)) / 100.0f;
  const Vec2 drawn = Camera::MainView().ScreenToWorld(list.Quads()[0][0].position);
  EXPECT_NEAR(Length(drawn - Vec2(-corner.y, -corner.x)), 0, 1e-4);
}

struct Script {
  std::string statuses;  ///< What the next ticks answer: r, s or f.
  std::string ticked;
};

template <char Name>
struct Scripted : Task {
  TaskStatus OnTick() override {
    Script& script = Runtime::Get<Script>();
    // Each tick adds one letter to `ticked`, so its length is the index of the next status. A tick
    // beyond the script throws, which exposes a tree that runs on too long.
    const char status = script.statuses.at(script.ticked.size());
    script.ticked += Name;
    return status == 'r' ? TaskStatus::Running : status == 's' ? TaskStatus::Success : TaskStatus::Failure;
  }
};
struct A : Scripted<'a'> {};
struct B : Scripted<'b'> {};
struct C : Scripted<'c'> {};

TEST_F(Animation, ATreeResumesItsRunningTaskAndStopsOnFailureUntilEnabledAnew) {
  Runtime::Get<TaskTypes>().Add<A, B, C>();
  Assets().Define("Test/tree", R"({"task": "Sequence", "children": [
      {"task": "A"}, {"task": "Selector", "children": [{"task": "B"}, {"task": "C"}]}]})");
  Script& script = Runtime::Get<Script>();
  // A succeeds, B runs on and is resumed without A, then fails, and C succeeds. The tree starts
  // over, A fails, and the remaining steps tick nothing. The last r is left for the restart.
  script.statuses = "srfsfr";
  SceneObject& object = Build(R"({"name": "o", "BehaviourTree": {"tree": "Test/tree"}})");
  Step(10);
  EXPECT_EQ(script.ticked, "abbca");
  object.SetActive(false);
  object.SetActive(true);
  Step();
  EXPECT_EQ(script.ticked, "abbcaa");
}

}  // namespace
}  // namespace mergehold
