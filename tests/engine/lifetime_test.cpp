/*
 * Pins down when components are created, started, updated and destroyed, and what ends along with
 * them. A Witness writes its hooks to a journal kept in the Runtime, and the tests take the lines
 * and compare their order. Destruction is deferred: an object marked with Destroy gets its last
 * hooks in the next step, and routines, tweens, calls and listeners bound to it must then fall
 * silent. The last test checks that a new run starts without anything from the one before.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/assets/scenes.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace mergehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};

// Empties the journal as it reads it, so each check sees only the lines since the previous one.
std::vector<std::string> TakeJournal() { return std::exchange(Runtime::Get<Journal>().lines, {}); }

/// Notes each of its hooks in the journal.
class Witness : public Component, public SingleInstance<Witness> {
 public:
  static void Describe(Fields<Witness>& fields) { fields.Optional("other", &Witness::other); }
  void Note(std::string_view what) const {
    Runtime::Get<Journal>().lines.push_back(fmt::format("{} {}", Object().Name(), what));
  }

  Handle<Witness> other;
  std::function<void()> onUpdate;

 private:
  void OnCreate() override {
    ClaimInstance();
    Note(other ? "create with " + other->Object().Name() : "create");
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  // The other Witness can still be named here even if its own OnDestroy has already run: within
  // one tree, the handles hold until the whole tree is taken down.
  void OnDestroy() override { Note(other ? "destroy with " + other->Object().Name() : "destroy"); }
};

// The count goes up once for each step after the start. The coroutine's frame holds a reference to
// it, so use_count() tells whether the frame was freed.
Routine CountForever(std::shared_ptr<int> count) {
  for (;; ++*count) co_await NextFrame();
}

Routine DestroyOwnObject(Handle<Witness> self) {
  co_await NextFrame();
  // The object stays usable until the step takes it away, so the routine runs on to its next wait
  // but is not resumed from there.
  self->Object().Destroy();
  self->Note("still here");
  co_await NextFrame();
  ADD_FAILURE() << "the routine outlived its owner";
}

class Lifetime : public EngineTest {
 protected:
  Lifetime() { Runtime::Get<ComponentTypes>().Add<Witness>(); }

  Handle<Witness> Spawn() { return Build(R"({"name": "w", "Witness": {}})").Get<Witness>(); }
};

TEST_F(Lifetime, HooksRunParentsFirstWithReferencesResolved) {
  SceneObject& root = Build(R"({"name": "a", "Witness": {"other": "c"}, "children": [
      {"name": "b", "active": false, "Witness": {}}, {"name": "c", "Witness": {"other": "a"}}]})");
  EXPECT_THAT(TakeJournal(), ElementsAre("a create with c", "a enable", "c create with a", "c enable"));

  root.Find("b")->SetActive(true);
  // OnStart follows the order in which the components were enabled, not that of the tree, so b
  // comes last. The second step shows that no start is repeated.
  Step(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("b create", "b enable", "a start", "c start", "b start"));

  root.Find("b")->Destroy();
  root.Destroy();
  EXPECT_THAT(TakeJournal(), IsEmpty());
  Step();
  // Objects go in the order of the Destroy calls, and within a tree the parent goes before its
  // child.
  EXPECT_THAT(TakeJournal(), ElementsAre("b disable", "b destroy", "a disable", "a destroy with c",
                                         "c disable", "c destroy with a"));
}

TEST_F(Lifetime, AnObjectMayBeDestroyedFromItsOwnListenerRoutineOrTween) {
  const Handle<Witness> listening = Spawn(), running = Spawn(), moving = Spawn();
  Signal<> signal;
  signal.Connect(listening, [&] { listening->Object().Destroy(); });
  StartRoutine(running, DestroyOwnObject(running));
  // The completion belongs to the runtime, which lives on, so only the death of the tween's target
  // can keep it from running.
  Tweens::Run(moving, 1, [&](float) { moving->Object().Destroy(); }).OnComplete(&*runtime, [] { FAIL(); });
  signal.Emit();
  Wait(2);
  // The listener is dead by now. If it were called again, its handle would throw.
  signal.Emit();

  EXPECT_FALSE(listening || running || moving);
  EXPECT_THAT(TakeJournal(), testing::Contains("w still here"));
  EXPECT_THROW(listening->Object(), std::logic_error);
  Spawn();  // Takes over the counters of the dead.
  EXPECT_FALSE(listening || running || moving);
}

TEST_F(Lifetime, ASceneSwitchDropsWhatTheSceneHadPending) {
  Assets().Define("Scenes/Next", R"({"name": "next"})");
  const Handle<Witness> local = Spawn(), kept = Spawn();
  kept->Object().KeepAcrossScenes();
  const auto localCount = std::make_shared<int>(), keptCount = std::make_shared<int>();
  StartRoutine(local, CountForever(localCount));
  StartRoutine(kept, CountForever(keptCount));
  CallAfter(local, 0.5f, [] { FAIL(); });
  // The completion's owner is kept but the target is not: a tween ends with its target.
  Tweens::MoveTo(local->Object(), Vec3(1), 0.5f).OnComplete(kept, [] { FAIL(); });

  Scenes::Current().Load("Next");
  // 60 steps are one second, well past the half second after which the call and the tween would be
  // due.
  Step(60);
  EXPECT_FALSE(local);
  // The routine is resumed once more before the switch takes place, within the first step.
  EXPECT_EQ(*localCount, 1);
  EXPECT_EQ(localCount.use_count(), 1) << "the routine's frame was not freed";
  EXPECT_EQ(*keptCount, 60);
}

TEST_F(Lifetime, AHeldBackSceneWaitsAtNineTenths) {
  Assets().Define("Scenes/Next", R"({"name": "next"})");
  // An unknown name is refused at the call, not in a later step.
  EXPECT_THROW(Scenes::Current().LoadAsync("Nowhere"), DataError);
  const auto load = Scenes::Current().LoadAsync("Next");
  load->allowActivation = false;
  Step(10);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(Scenes::Current().ActiveName(), "");
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(World::Current().SceneRoot().Find("next"));
}

TEST_F(Lifetime, ListenersMayChangeOrDestroyTheirSignal) {
  auto signal = std::make_unique<Signal<int>>();
  std::string calls;
  ListenerId second{};
  signal->Connect(&*runtime, [&](int round) {
    calls += 'a';
    signal->Disconnect(second);
    for (int i = 0; round == 1 && i < 3; ++i) signal->Connect(&*runtime, [&](int) { calls += 'c'; });
    if (round == 3) signal.reset();
  });
  second = signal->Connect(&*runtime, [&](int) { calls += 'b'; });
  for (int round : {1, 2, 3}) signal->Emit(round);
  // Round 1 gives a: b is disconnected before its turn, and the listeners added in this round wait
  // for the next. Round 2 gives accc. Round 3 gives a, as the signal is destroyed before the
  // others are reached.
  EXPECT_EQ(calls, "aaccca");
}

TEST_F(Lifetime, UpdatesMayAddHideAndFail) {
  const Handle<Witness> first = Spawn(), hidden = Spawn(), last = Spawn();
  int updates = 0;
  first->onUpdate = [&] {
    hidden->Object().SetActive(false);
    // A hundred new components make the list of components grow while it is being walked. None may
    // update in this step, as none has started.
    for (int i = 0; i < 100; ++i) Spawn()->onUpdate = [] { FAIL() << "updated before its start"; };
    throw std::runtime_error("out of luck");
  };
  hidden->onUpdate = [] { FAIL(); };
  last->onUpdate = [&] { ++updates; };
  // A single step, since in a second one the new components would start and update, and so fail
  // the test.
  Step();
  EXPECT_EQ(updates, 1);
  EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("out of luck"));
}

TEST_F(Lifetime, ASecondRunInheritsNothing) {
  const Handle<Witness> old = Spawn();
  old->Object().KeepAcrossScenes();
  const auto count = std::make_shared<int>();
  StartRoutine(old, CountForever(count));
  const int firstDraw = Random::Range(0, 1'000'000);
  // A scale of zero would leave the next run with a Delta of zero if it were carried over.
  Time::SetScale(0);
  Step(3);

  BeginRun();
  Step();
  EXPECT_FALSE(old || Witness::instance());
  EXPECT_EQ(count.use_count(), 1);
  EXPECT_EQ(Time::Frame(), 1);
  EXPECT_EQ(Time::Delta(), Time::kStep);
  // Each run begins the same random sequence again.
  EXPECT_EQ(Random::Range(0, 1'000'000), firstDraw);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

}  // namespace
}  // namespace mergehold
