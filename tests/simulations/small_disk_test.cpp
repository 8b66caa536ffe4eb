// Long play and idling on a disk with little room left.
#include "support/small_disk.h"

#include <filesystem>
#include <iostream>

#include <fmt/format.h>

#include "support/scenario_test.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

/// The disk is there before the game starts on it, and goes after it has quit.
struct OnADisk {
  static constexpr size_t kKilobytes = 4096;
  SmallDisk disk{kKilobytes};
};

class NearlyFullDisk : public OnADisk, public ScenarioTest, public testing::WithParamInterface<size_t> {
 protected:
  NearlyFullDisk() {
    options.scene = "UIScene";
    // The clock is known, so that the game writes what it does with the time as it goes on.
    options.offline = false;
    options.saveFile = disk.Path() / "save.db";
    seededPreferences["TUTORIAL"] = R"({"0":5})";
  }

  void SetUp() override {
    if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
    Start();
  }

  uintmax_t LogSize() const {
    std::error_code missing;
    const uintmax_t size = fs::file_size(options.saveFile.string() + "-wal", missing);
    return missing ? 0 : size;
  }
};

TEST_P(NearlyFullDisk, AnHourAndAHalfOfPlayAndIdleSavesThroughoutWithABoundedLog) {
  // What a small disk holds beside the game: a few pages more than the log is cut back to.
  constexpr uintmax_t kMostLog = 256 * 1024;
  constexpr int kMinutes = 90;
  constexpr const char* kTabs[] = {"shop", "inventory", "recruit", "world"};
  disk.Fill(GetParam());
  uintmax_t largestLog = 0;
  for (int minute = 0; minute < kMinutes; ++minute) {
    SCOPED_TRACE(fmt::format("minute {}", minute));
    // Some play every ten minutes, idling on the home screen in between.
    if (minute % 10 == 0) {
      for (const char* tab : kTabs) {
        UntilReachable(5, tab);
        Click(tab);
        Wait(2);
      }
    }
    Wait(60);
    largestLog = std::max(largestLog, LogSize());
    ASSERT_EQ(Prefs().Problem(), SaveProblem::None);
    ASSERT_FALSE(Shows("Can't save"));
    ASSERT_LE(LogSize(), kMostLog);
  }
  std::cout << fmt::format("[ LOG      ] {} KiB left: the log reached {} bytes at most\n", GetParam(),
                           largestLog);
  Restart();
  EXPECT_EQ(Prefs().Problem(), SaveProblem::None);
}

INSTANTIATE_TEST_SUITE_P(, NearlyFullDisk, testing::Values(1024, 1536),
                         [](const auto& info) { return fmt::format("{}KiBLeft", info.param); });

}  // namespace
}  // namespace mergehold
