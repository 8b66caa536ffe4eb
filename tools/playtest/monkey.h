// Plays at random, and checks after every move that the game is still sound.
#pragma once

#include <map>
#include <random>
#include <set>

#include "playtest/driver.h"

namespace mergehold {

/// Its choices have random numbers of their own, so a seed replays the same moves through every restart.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed)
      : driver_(driver), random_(seed), saveFailuresExcused_(driver.SaveFailuresBegun()) {}

  /// Moves and checks until `steps` steps of the started game have passed. Throws `PlaytestFailure`.
  void Play(int64_t steps);
  /// Quits once the save holds all that the game has to write, and fails when it does not within a minute
  /// of the game, with the reason.
  void Quit();
  /// One tap, drag, text, wait, pause or restart, without the checks.
  void Move();

  /// The ids of the screens and the names of the scenes that it has seen.
  const std::set<std::string>& Reached() const { return reached_; }

 private:
  void TapControl();
  void TapAnywhere();
  void DragControl();
  void Swipe();
  void HoldDown();
  void Type();
  void Wait();
  void WaitLong();
  void Pause();
  void Restart();

  void NoteScreens();
  void CheckLog();
  /// While the save fails, the game goes on and must say so on screen.
  void CheckSaveIsTold() const;
  void CheckWallet() const;
  /// Compares the bag with its record, which it reads again when it has changed, once enough steps have
  /// passed to pay for that, or at once when `now`.
  void CheckItems(bool now = false);
  void CheckInputIsOpen();

  int64_t StepsPlayed() const;

  int Below(int limit) { return static_cast<int>(random_() % static_cast<uint64_t>(limit)); }
  Vec2 AnyPixel();
  /// A pixel on one of the objects, or anywhere when there is none.
  Vec2 PixelOnOneOf(const std::vector<SceneObject*>& objects);

  Driver& driver_;
  std::mt19937_64 random_;
  LogRecorder log_;
  std::map<std::string, int> taps_;
  std::set<std::string> reached_;
  int64_t stepsOfEarlierRuns_ = 0;
  bool playing_ = false;  ///< Within `Play`, where a restart checks the save first.
  /// How many of the save's failures have had their one error let through, or came before this monkey.
  int saveFailuresExcused_ = 0;

  /// The saved bag's text as last read, and found sound, with the number of items in the bag by it.
  std::string readRecord_;
  size_t readInBag_ = 0;
  int64_t checkedAtStep_ = 0;
};

}  // namespace mergehold
