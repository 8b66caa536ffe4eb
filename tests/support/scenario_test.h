// A fixture that plays the whole game as a player would.
#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace mergehold {

/// The game starts with `Start`, on a fresh save, with a fixed seed and at `kNoon`. A call of the driver that
/// fails ends the test and prints the screen. An error left in the log fails it too; take the expected ones
/// with `log.Take`. While the game runs, `Prefs()` is its save.
class ScenarioTest : public testing::Test, public Driver {
 protected:
  /// A Wednesday, far from the ends of its day and its month.
  static constexpr const char* kNoon = "2025-03-12T12:00:00";

  ScenarioTest() {
    Log::PrintFrom(LogLevel::Error);
    options.now = ParseLocalTime(kNoon);
    options.offline = true;
  }

  ~ScenarioTest() override {
    Quit();
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>());
  }

  /// Starts straight in a scene, without the loading screen.
  void StartIn(std::string scene) {
    options.scene = std::move(scene);
    Start();
  }

  LogRecorder log;
};

}  // namespace mergehold
