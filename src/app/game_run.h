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

  /// Throws what is wrong with the first scene, so that a start can fail before it opens any device.
  void Check();
  /// Creates the persistent managers and asks for the first scene, which is there after the first step. The
  /// music starts here, on the audio device provided by then. Checks the scene first unless `Check` has.
  void Boot();

 private:
  Runtime runtime_;
  std::string scene_;
  bool checked_ = false;
};

}  // namespace mergehold
