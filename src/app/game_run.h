// One run of the whole game, wired. The game, playtest and the tests all start it this way.
#pragma once

#include "app/options.h"
#include "engine/core/runtime.h"

namespace mergehold {

/// Whatever is wrong with the content, the save file or the options is thrown, as one line for the player.
class GameRun {
 public:
  /// Begins a silent run with its content, settings, save file and network, and no objects yet. Other devices
  /// can be provided, and preferences written, until `Boot`.
  explicit GameRun(const Options& options);

  /// Creates the persistent managers and asks for the first scene, which is there after the first step.
  void Boot();

 private:
  Runtime runtime_;
  std::string scene_;
};

}  // namespace mergehold
