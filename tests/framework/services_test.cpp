/*
 * Checks the services beneath the game: the container and its context, the update loop, the event
 * dispatcher, signals, and helpers for colours and rigs. Container tests register an object,
 * resolve it by class, interface or key, and then remove it to see who disposes of it. The update
 * and event tests append a letter for each call to a string, so one comparison shows both who was
 * called and in what order. Several callbacks add or remove others while a tick or post is under
 * way.
 */
#include "framework/context/context.h"
#include "framework/context/update_system.h"
#include "framework/ui/signals.h"
#include "framework/util/color_utils.h"
#include "framework/util/event_dispatcher.h"
#include "framework/util/skeleton_extension.h"
#include "framework_test.h"

namespace mergehold {
namespace {

using ServicesTest = FrameworkTest;

struct Clock {
  void Dispose() { ++disposals; }
  int disposals = 0;
};

namespace other {
// It shares only its unqualified name with the Clock above, which is enough to collide in the
// container.
struct Clock {};
}  // namespace other

TEST_F(ServicesTest, TypesOfOneNameShareAKey) {
  ServiceContainer& container = Context::Current().GetContainer();
  const auto clock = std::make_shared<Clock>();
  container.Register(clock);

  EXPECT_EQ(FailureOf([&] { container.Register(std::make_shared<other::Clock>()); }), "Duplicate key Clock");
  EXPECT_EQ(Context::Current().GetService<Clock>(), clock);
  // The key "Clock" is found, but it holds the other type, so the cast throws; an unknown key
  // gives null instead.
  EXPECT_THROW(container.Resolve<other::Clock>(), std::bad_any_cast);
  EXPECT_EQ(container.Resolve<Clock>("unknown"), nullptr);
}

TEST_F(ServicesTest, InstancesAreDisposedOnceAndFactoriesMakeFreshOnes) {
  Context context;
  ServiceContainer& container = context.GetContainer();
  const auto first = std::make_shared<Clock>(), second = std::make_shared<Clock>();
  container.Register(first);
  container.Register("second", second);
  // The factory runs on each Resolve. Both results live until the comparison below ends, so their
  // addresses cannot match through reuse.
  container.Register<Clock>("fresh", [] { return std::make_shared<Clock>(); });
  EXPECT_NE(container.Resolve<Clock>("fresh"), container.Resolve<Clock>("fresh"));

  // This removes and disposes of only the clock under the class name; "second" has its own key and
  // lasts until the context is disposed of.
  container.Unregister<Clock>();
  EXPECT_EQ(container.Resolve<Clock>(), nullptr);
  context.Dispose();
  // A repeated Dispose must not reach the services again, or the count of "second" would be 2.
  context.Dispose();
  EXPECT_EQ(first->disposals, 1);
  EXPECT_EQ(second->disposals, 1);
}

struct ITicker {
  virtual ~ITicker() = default;
  virtual int Tick() = 0;
};

struct Ticker : ITicker {
  int Tick() override { return ++ticks; }
  // ITicker has no Dispose, so the container has to pick this one up from the concrete type given
  // at registration.
  void Dispose() { disposed = true; }
  int ticks = 0;
  bool disposed = false;
};

TEST_F(ServicesTest, AServiceRegisteredUnderAnInterfaceResolvesByIt) {
  Context context;
  const auto ticker = std::make_shared<Ticker>();
  context.GetContainer().Register(As<ITicker>, ticker);

  const std::shared_ptr<ITicker> resolved = context.GetService<ITicker>();
  ASSERT_EQ(resolved.get(), ticker.get());
  EXPECT_EQ(resolved->Tick(), 1);
  // any_cast needs the exact type, so the container must hold a pointer to ITicker, not to Ticker.
  EXPECT_EQ(std::any_cast<std::shared_ptr<ITicker>>(context.GetService(typeid(ITicker))), resolved);
  // Only the interface was registered; the concrete class is not a key of its own.
  EXPECT_EQ(context.GetService<Ticker>(), nullptr);

  context.GetContainer().Unregister(typeid(ITicker));
  EXPECT_FALSE(context.GetService("ITicker").has_value());
  EXPECT_TRUE(ticker->disposed);
}

TEST_F(ServicesTest, AServiceThatIsDestroyedResolvesToNull) {
  ServiceContainer container;
  auto updates = std::make_unique<GlobalUpdateSystem>();
  // Passed by reference, the system stays owned by the unique_ptr, and the container has to notice
  // when it is gone.
  container.Register(*updates);
  EXPECT_EQ(container.Resolve<GlobalUpdateSystem>().get(), updates.get());
  updates.reset();
  EXPECT_EQ(container.Resolve<GlobalUpdateSystem>(), nullptr);
}

TEST_F(ServicesTest, NamedValuesKeepTheirType) {
  Context context;
  context.Set("lives", 3);
  EXPECT_THROW(context.Get<std::string>("lives"), std::bad_any_cast);
  // The failed Get above left the value in place, so Remove still returns 3.
  EXPECT_EQ(context.Remove<int>("lives"), 3);
  EXPECT_FALSE(context.Contains("lives"));
  // A missing name gives a value-initialized result instead of an error.
  EXPECT_EQ(context.Get<int>("lives"), 0);
}

struct Updater : IUpdateSystem {
  explicit Updater(std::function<void()> action) : action(std::move(action)) {}
  void OnUpdate(float) override { action(); }
  std::function<void()> action;
};

TEST_F(ServicesTest, UpdatersMayComeAndGoDuringATick) {
  GlobalUpdateSystem loop;
  std::string calls;
  Updater removed([&] { calls += 'r'; }), added([&] { calls += 'a'; }), last([&] { calls += 'l'; });
  // The lambda may name the object being initialized, because it runs only once the loop ticks.
  Updater first([&] {
    loop.Remove(&first);
    loop.Remove(&removed);
    loop.Add(&added);
  });
  // The null entry must be skipped without an error.
  for (Updater* updater : std::to_array<Updater*>({&first, nullptr, &removed, &last})) loop.Add(updater);

  loop.OnUpdate(1);
  loop.OnUpdate(1);
  // In the first tick "first" removes itself and "removed" before the latter's turn, so only
  // "last" runs; "added" has to wait. The second tick runs "last", then "added", which gives "l"
  // and "la".
  EXPECT_EQ(calls, "lla");
  EXPECT_EQ(FailureOf([&] { loop.Add(&last); }), "Object is exist in updates: update");
  EXPECT_EQ(FailureOf([&] { loop.Remove(&first); }), "Object is not exist in updates: update");
}

class EventsTest : public FrameworkTest {
 protected:
  EventDispatcher& AddDispatcher() { return Build(R"({"EventDispatcher": {}})").Require<EventDispatcher>(); }
  ListenerId Listen(
      Owner listener, char mark, std::function<void()> then = [] {}) {
    // The mark and the follow-up are copied, since the listener outlives this call. The mark is
    // written first, so a follow-up that throws still leaves its letter.
    return RegisterListener(listener, EventID::EnemyDie, [=, this](Component*, const std::any&) {
      calls += mark;
      then();
    });
  }
  void Post() { PostEvent(nullptr, EventID::EnemyDie); }

  std::string calls;
};

TEST_F(EventsTest, AListenerThatThrowsIsLoggedAndRemoved) {
  AddDispatcher();
  Listen(&owner, 'a');
  Listen(&owner, 'b', [] { throw std::runtime_error("broken"); });
  Listen(&owner, 'c');
  Post();
  Post();
  // The first post gives "abc" although "b" throws, and the second gives "ac" because "b" has been
  // removed.
  EXPECT_EQ(calls, "abcac");
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(EventsTest, ListenersMayComeAndGoDuringAPost) {
  EventDispatcher& dispatcher = AddDispatcher();
  auto doomed = std::make_unique<Tracked>();
  ListenerId removed{};
  Listen(&owner, 'a', [&] {
    dispatcher.RemoveListener(EventID::EnemyDie, removed);
    doomed.reset();
    Listen(&owner, 'n');
  });
  // The first listener captured this variable by reference and reads it only during a post, so it
  // may be filled in after that listener is registered.
  removed = Listen(&owner, 'r');
  Listen(doomed.get(), 'd');
  Post();
  Post();
  // In the first post "a" removes "r", destroys the owner of "d" and adds "n", which is not called
  // yet. The second post calls "a" and then "n".
  EXPECT_EQ(calls, "aan");

  // Both "a" and "n" are registered at this point, so the count is not one per callback.
  EXPECT_EQ(dispatcher.ListenerCount(), 1);
  RemoveListener(&owner, EventID::EnemyDie);
  EXPECT_EQ(dispatcher.ListenerCount(), 0);
}

TEST_F(EventsTest, NothingIsRegisteredWithoutADispatcher) {
  Listen(&owner, 'a');
  Post();
  // The earlier registration is dropped, not kept until a dispatcher appears.
  AddDispatcher();
  Post();
  EXPECT_EQ(calls, "");
}

struct Rang : ASignal<> {};
struct Scored : ASignal<int> {};

TEST_F(ServicesTest, SignalsAreFoundByClassOrWithoutArgumentsByHash) {
  int total = 0;
  Signals::Get<Scored>().AddListener(&owner, [&](int points) { total += points; });
  const std::string rang = Signals::Get<Rang>().Hash();
  Signals::AddListenerToHash(rang, &owner, [&] { ++total; });
  // Scored carries an argument, so a listener without one is refused; had it been added, the total
  // would rise by 100.
  Signals::AddListenerToHash(Signals::Get<Scored>().Hash(), &owner, [&] { total += 100; });

  Signals::Get<Scored>().Dispatch(10);
  Signals::Get<Rang>().Dispatch();
  Signals::RemoveListenerFromHash(rang, &owner);
  Signals::Get<Rang>().Dispatch();
  // Scored adds 10 and the first Rang adds 1. The second Rang finds its listener removed.
  EXPECT_EQ(total, 11);

  // Get has bound the class already, so binding it again is an error.
  Runtime::Get<SignalHub>().Bind<Rang>();
  EXPECT_THAT(TakeErrors(), ElementsAre("Signal already registered for type " + rang));
}

TEST_F(ServicesTest, OnlyAColourMakesATag) {
  EXPECT_EQ(ColorUtils::GetStringWithColor(ColorUtils::Color3, "+5"), "<color=#60FF00>+5</color>");
  // A string that is not a colour leaves the text without a tag.
  EXPECT_EQ(ColorUtils::GetStringWithColor("#12", "+5"), "+5");
  EXPECT_EQ(ColorUtils::GetColorWithHex("#12"), Color{});
}

TEST_F(ServicesTest, ARigSaysWhatItHasAndAMissingOneHasNothing) {
  using namespace SkeletonExtension;
  const auto* rig =
      Build(R"({"name": "o", "SkeletonAnimation": {"data": "Skeletons/10001"}})").Get<SkeletonAnimation>();
  // Reading the name from the data keeps the test independent of it, but the rig must have at
  // least one skin.
  const std::string skin = rig->Data()->skins.begin()->first;
  EXPECT_TRUE(CheckIfSkinExists(rig, skin) && CheckIfAnimationExists(rig, "attack"));
  // "attack" exists as an animation but not as a skin, which shows that the two lookups are
  // separate.
  EXPECT_FALSE(CheckIfSkinExists(rig, "attack") || CheckIfAnimationExists(rig, "juggle"));
  EXPECT_FALSE(CheckIfSkinExists(nullptr, skin) || CheckIfAnimationExists(nullptr, "attack"));
}

}  // namespace
}  // namespace mergehold
