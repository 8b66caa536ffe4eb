/*
 * Runs the game one step at a time and feeds it input between the steps, so that game time passes
 * only when a caller asks for it. Waits, clicks and drags all come down to Step, which needs a
 * started run. Names are looked up in the live scene tree on each call, and no object is kept from
 * one call to the next. What is missing, covered or late ends in Fail, which throws with a
 * description of the screen. Options and save folder belong to the driver and outlast a run, which
 * is what makes Restart possible.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/assets/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/http_client.h"
#include "engine/platform/png_file.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text.h"

namespace mergehold {
namespace {

/// One step builds the first scene, and the next starts it.
constexpr int kStepsToStart = 2;
constexpr int kStepsOfDrag = 12;

int StepsIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)); }

// The last part of the path has to be the object's own name, and the rest has to match something
// above it, at any distance. For "row/claim_btn", a claim_btn in a panel in a row fits: the panel
// is tried and fails, then the row matches. As each ancestor gets its turn, a near one that does
// not fit does not end the search.
bool Matches(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps round to 0, and the whole path is the name.
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

/// In tree order.
std::vector<SceneObject*> ActiveMatches(std::string_view path, SceneObject& below = World::Current().Root()) {
  std::vector<SceneObject*> found;
  // Skips the whole branch, so an active child of an inactive object is not found.
  if (!below.IsActive()) return found;
  if (Matches(below, path)) found.push_back(&below);
  for (const auto& child : below.Children()) {
    for (SceneObject* match : ActiveMatches(path, *child)) found.push_back(match);
  }
  return found;
}

std::optional<Vec2> ReachablePoint(std::string_view path) {
  for (const SceneObject* object : ActiveMatches(path)) {
    if (const auto point = FindPointOn(*object)) return point;
  }
  return std::nullopt;
}

std::string NamesOf(const std::vector<SceneObject*>& objects) {
  std::string names;
  for (const SceneObject* object : objects) names += " " + object->Name();
  return names;
}

}  // namespace

int64_t ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
  int length = 0;
  std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &m, &d, &hour, &minute, &second, &length);
  const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
  // The %n fills in the length only after all six numbers were read, so this turns down text that
  // breaks off early as well as text with something after the seconds. The date check refuses days
  // such as 30 February.
  if (length != std::ssize(text) || !date.ok() || hour > 23 || minute > 59 || second > 59) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a time of the form YYYY-MM-DDTHH:MM:SS", text));
  }
  // The date is counted as if it were UTC, so no time zone enters: 1970-01-02T00:01:00 gives 86400
  // + 60 = 86460.
  return (sys_days(date) + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count();
}

Driver::Driver() {
  options.saveFile = folder_.Path() / "save.db";
  options.seed = 1;
}

Driver::~Driver() = default;

void Driver::Start() {
  run_.emplace(options, [this] {
    // Set ahead of the hook, so that beforeBoot can still change the display.
    Runtime::Get<Display>().pixels = windowSize;
    if (beforeBoot) beforeBoot();
  });
  // The lambda remembers the last problem, and only a step away from None counts. None, a problem,
  // a different problem, None, a problem makes two beginnings.
  Prefs().problemChanged.Connect(&saveWatch_, [this, problem = SaveProblem::None](SaveProblem now) mutable {
    if (std::exchange(problem, now) == SaveProblem::None) ++saveFailuresBegun_;
  });
  // Written before the boot, so that the game starts with them. The exchange empties the set, or a
  // restart would write them over what the game has saved since.
  for (auto& [key, value] : std::exchange(seededPreferences, {})) Prefs().Set(key, std::move(value));
  run_->Boot();
  Step(kStepsToStart);
}

void Driver::Quit() {
  // Adds the seconds played, which must be read while the run still exists. Without a run nothing
  // is added, so a second Quit does not move the clock again.
  if (run_ && options.now) *options.now += Time::Frame() / Time::kStepsPerSecond;
  run_.reset();
}

SaveProblem Driver::QuitIfSaved() {
  // The quit hooks write the clock and pay the rewards that wait. Raised ahead, what they write is committed
  // with the question; raised again by the quit in the same step, they find nothing left to change.
  Runtime::Current().quitting.Emit();
  const SaveProblem problem = Prefs().ProblemNow();
  if (problem == SaveProblem::None) Quit();
  return problem;
}

void Driver::Restart(int64_t secondsAway) {
  Quit();
  // Comes on top of what Quit added: after 600 s of play, an absence of 3600 s moves the clock by
  // 4200 s in all.
  if (options.now) *options.now += secondsAway;
  Start();
}

void Driver::Step(int steps) {
  if (!run_) throw std::logic_error("the game has not been started");
  for (int i = 0; i < steps; ++i) {
    Runtime::Get<HttpClient>().AwaitReplies(Time::kStep);
    Runtime::Current().Step();
  }
}

void Driver::Wait(float seconds) { Step(StepsIn(seconds)); }

void Driver::Until(float seconds, std::string_view text) {
  Until(seconds, fmt::format("a label with \"{}\"", text), [&] { return Shows(text); });
}

void Driver::Until(float seconds, std::string_view what, const std::function<bool()>& condition) {
  // The condition is tested before the first step and after each one, so one that already holds
  // costs no time. An allowance of two steps gives three tests.
  for (int left = StepsIn(seconds); !condition(); --left) {
    if (left <= 0) Fail(fmt::format("waited {} s in vain for {}", seconds, what));
    Step();
  }
}

void Driver::UntilReachable(float seconds, std::string_view name) {
  Until(seconds, name, [&] { return CanReach(name); });
}

void Driver::Click(std::string_view name) { ClickAt(PointOn(name)); }

// Both points are found before the press, so a target that appears only during the drag needs
// DragBetween.
void Driver::Drag(std::string_view from, std::string_view to) { DragBetween(PointOn(from), PointOn(to)); }

void Driver::ClickAt(Vec2 pixel) {
  Input::Current().MovePointer(pixel);
  Input::Current().PressPointer();
  // Press and release each get a step of their own, or the game would meet both at once.
  Step();
  Input::Current().ReleasePointer();
  Step();
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
  Input::Current().MovePointer(from);
  Input::Current().PressPointer();
  Step();
  for (int i = 1; i <= kStepsOfDrag; ++i) {
    // The pointer travels in 12 equal parts with a step for each, and the last part has the factor
    // 1 and ends on the target.
    Input::Current().MovePointer(from + (to - from) * (static_cast<float>(i) / kStepsOfDrag));
    Step();
  }
  Input::Current().ReleasePointer();
  Step();
}

void Driver::Type(std::string text) {
  Input::Current().TypeText(std::move(text));
  Step();
}

void Driver::ScrollTo(std::string_view list, std::string_view name) {
  constexpr int kMostNotches = 100;
  const auto turn = [&](float notches) {
    Input::Current().MovePointer(PointOn(list));
    Input::Current().TurnWheel(notches);
    Wait(0.5f);
  };
  // Goes back to the start first, as the search below turns only one way, one notch at a time.
  if (!CanReach(name)) turn(kMostNotches);
  for (int notches = 0; !CanReach(name); ++notches) {
    if (notches == kMostNotches) Fail(fmt::format("{} is not in {}", name, list));
    turn(-1);
  }
}

bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(
      VisibleLabels(), [&](const Text* label) { return label->PlainText().find(text) != std::string::npos; });
}

void Driver::Expect(std::string_view text) const {
  if (!Shows(text)) Fail(fmt::format("no visible label contains \"{}\"", text));
}

bool Driver::CanReach(std::string_view name) const { return ReachablePoint(name).has_value(); }

Vec2 Driver::PointOn(std::string_view name) const {
  if (const auto point = ReachablePoint(name)) return *point;
  // From here on it only finds the reason for the failure. Find reports an object that is hidden
  // or absent; otherwise the object's middle is tested for what lies over it.
  const Vec2 middle = Camera::MainView().WorldToScreen(Find(name).WorldBounds().Centre());
  const SceneObject* cover = HitTest(middle);
  Fail(cover ? fmt::format("{} is covered by {}", name, cover->Name())
             : fmt::format("{} is out of view or does not catch the pointer", name));
}

SceneObject& Driver::Find(std::string_view name) const {
  const std::vector<SceneObject*> matches = ActiveMatches(name);
  if (matches.empty()) Fail(fmt::format("{} is hidden or does not exist", name));
  return *matches.front();
}

std::string Driver::TextOf(std::string_view name) const {
  const Text* label = Find(name).GetInChildren<Text>();
  if (!label) Fail(fmt::format("{} has no label", name));
  return label->PlainText();
}

std::string Driver::Screen() const {
  std::string screen = fmt::format("scene: {}\nlabels:\n", Scenes::Current().ActiveName());
  for (const Text* label : VisibleLabels()) {
    std::string text = label->PlainText();
    std::ranges::replace(text, '\n', ' ');
    screen += fmt::format("  {}: {}\n", label->Object().Name(), text);
  }
  return screen +
         fmt::format("click:{}\ndrag:{}\n", NamesOf(ClickableObjects()), NamesOf(DraggableObjects()));
}

void Driver::Shot(const std::filesystem::path& png) {
  // Made once and kept over restarts, so it stays at the size that was set when the first picture
  // was taken.
  if (!window_) window_ = std::make_unique<Window>(Window::Kind::OffScreen, "playtest", windowSize);
  WritePng(window_->Photograph(), png);
}

void Driver::Fail(std::string_view problem) const {
  throw PlaytestFailure(fmt::format("{}\n{}", problem, Screen()));
}

}  // namespace mergehold
