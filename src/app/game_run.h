// One run of the whole game, wired. The game, playtest and the tests all start it this way.
#pragma once

#include <functional>

#include "app/options.h"
#include "engine/core/runtime.h"

namespace mergehold {

/// Whatever is wrong with the content, the save file or the options is thrown, as one line for the player.
class GameRun {
 public:
  /// Begins a silent run with its content, settings, network and save file, and no objects yet. `prepare`
  /// runs once the content is there, to open a device or define assets; then the first scene, the one that
  /// the options name or the menu's, is checked, and only then is the save opened, so that a refused start
  /// writes nothing. Other devices can be provided, and preferences written, until `Boot`.
  explicit GameRun(const Options& options, const std::function<void()>& prepare = {});

  /// For a program that reads the content and plays none of it: no scene is checked and no save is opened.
  struct ContentOnly {};
  GameRun(const Options& options, ContentOnly);

  /// Creates the persistent managers and asks for the first scene, which is there after the first step. The
  /// music starts here, on the audio device provided by then.
  void Boot();

  /// Takes in the replies that something outside the game has acted on, such as a server that spent a code,
  /// each within its request's time-out, and commits them with the rest before the run ends.
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

 private:
  GameRun(const Options& options, const std::function<void()>& prepare, bool plays);

  Runtime runtime_;
  std::string scene_;
  bool plays_;
};

}  // namespace mergehold
