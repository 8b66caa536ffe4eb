// Plays the real game without a window, as fast as it can, through real pointer and keyboard events.
#pragma once

#include <functional>
#include <stdexcept>

#include "app/game_run.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "playtest/temporary_folder.h"

namespace mergehold {

class Window;

/// The game is not as a call expected. The message ends with the screen.
class PlaytestFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The time stamp of a local time written as YYYY-MM-DDTHH:MM:SS. Throws `std::invalid_argument`.
int64_t ParseLocalTime(const std::string& text);

/// Objects are given by name, or by a path such as "row/claim_btn": a claim_btn anywhere below a row. Of
/// several, the first in the tree that the pointer can reach is meant.
class Driver {
 public:
  /// Sets the options to a fresh temporary save file and the seed 1.
  Driver();
  ~Driver();

  // ---- Life ----

  /// Boots the game and runs until the first scene, or the loading screen, has started.
  void Start();
  void Quit();
  /// Quits only when all that the game has to save, what its own quit writes included, reaches the disk with
  /// room for a page more. Otherwise the game goes on, and the save's problem is returned.
  SaveProblem QuitIfSaved();
  /// Quits and starts again on the same save. A fixed clock goes on by the time played and `secondsAway`.
  void Restart(int64_t secondsAway = 0);

  // ---- Time ----

  void Step(int steps = 1);
  void Wait(float seconds);
  /// Runs until a visible label contains `text`.
  void Until(float seconds, std::string_view text);
  /// Runs until `condition` holds; `what` names it in the failure.
  void Until(float seconds, std::string_view what, const std::function<bool()>& condition);
  void UntilReachable(float seconds, std::string_view name);

  // ---- Input ----

  void Click(std::string_view name);
  void Drag(std::string_view from, std::string_view to);
  /// These two take window pixels.
  void ClickAt(Vec2 pixel);
  void DragBetween(Vec2 from, Vec2 to);
  void Type(std::string text);
  /// Turns the wheel over the object `list`, from its start onward, until `name` can be reached.
  void ScrollTo(std::string_view list, std::string_view name);

  // ---- Looking ----

  /// Whether a visible label contains `text`.
  bool Shows(std::string_view text) const;
  void Expect(std::string_view text) const;
  /// Whether the object is there, and neither hidden nor covered.
  bool CanReach(std::string_view name) const;
  Vec2 PointOn(std::string_view name) const;
  /// The first active object of that name, covered or not.
  SceneObject& Find(std::string_view name) const;
  /// The text of the first label on or below that object.
  std::string TextOf(std::string_view name) const;
  /// The visible labels and the names of what can be clicked and dragged.
  std::string Screen() const;
  void Shot(const std::filesystem::path& png);

  [[noreturn]] void Fail(std::string_view problem) const;

  /// How often the save has begun to fail, over every start. The save logs each beginning as one error, and
  /// the game tells the player until a write succeeds again.
  int SaveFailuresBegun() const { return saveFailuresBegun_; }

  // ---- Set before the start ----

  Options options;
  Vec2 windowSize = Display().pixels;
  /// Written into the save at the next start, and then forgotten.
  Preferences::Values seededPreferences;
  /// Runs at each start, before any object exists and before the save is opened: the place to provide a
  /// device or define an asset.
  std::function<void()> beforeBoot;

 private:
  TemporaryFolder folder_;
  /// Owns the listener on the save, which ends with the run anyway.
  Tracked saveWatch_;
  int saveFailuresBegun_ = 0;
  std::optional<GameRun> run_;
  std::unique_ptr<Window> window_;  ///< Opened for the first picture.
};

}  // namespace mergehold
