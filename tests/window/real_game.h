// The built game, run as a player runs it, with its data in a folder of the test's.
#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "support/shell.h"

namespace mergehold {

class RealGame {
 public:
  /// Starts the game in the background. `environment` is put before the command, as "NAME=value ...". It
  /// cannot reach a time server, so its clock stays unknown.
  explicit RealGame(std::filesystem::path home, const std::string& environment = "");
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;
  /// Ends a game that is still running.
  ~RealGame();

  std::filesystem::path SaveFile() const { return home_ / "mergehold/save.db"; }
  /// Ends the game as the system asks a program to end, and answers how it went.
  ShellResult Quit();

 private:
  void Terminate() const;

  std::filesystem::path home_;
  std::future<ShellResult> run_;
};

/// The tutorial's step in the save of a running game: 1 before the first has been passed.
int SavedTutorialStep(const std::filesystem::path& save);

}  // namespace mergehold
