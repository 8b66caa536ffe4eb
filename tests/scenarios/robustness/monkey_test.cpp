#include "playtest/monkey.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/save_file.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"
#include "support/failing_disk.h"
#include "support/scenario_test.h"
#include "support/small_disk.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class RandomPlay : public ScenarioTest {
 protected:
  RandomPlay() { Start(); }

  Monkey monkey{*this, 1};
};

TEST_F(RandomPlay, BreaksNothingInEitherScene) {
  monkey.Play(40'000);
  EXPECT_THAT(monkey.Reached(), testing::IsSupersetOf({"UIScene", "GamePlay"}));
}

TEST_F(RandomPlay, NoticesAGameThatIsNotSound) {
  DataPlayer::GetModule<PlayerMoney>().GetMoneyList().front()->number = -1;
  EXPECT_THAT([&] { monkey.Play(1); }, testing::ThrowsMessage<PlaytestFailure>(HasSubstr("balance")));
}

// A large bag is read again only now and then, and still before the end of a play.
TEST_F(RandomPlay, NoticesAnItemThatALargeSaveHasLost) {
  PlayerInventory& inventory = DataPlayer::GetModule<PlayerInventory>();
  std::vector<ItemPtr> items(2'000);
  for (ItemPtr& item : items) item = ItemResource::CreateInstance(ResourceType::ItemType, 1001, 1, 0, 3);
  inventory.AddNewItems(items);
  monkey.Play(1);
  const ItemPtr lost = inventory.GetItem(0);
  inventory.RemoveItem(lost);
  inventory.Save();
  inventory.AddItem(lost);
  EXPECT_THAT([&] { monkey.Play(1); },
              testing::ThrowsMessage<PlaytestFailure>(HasSubstr("the bag is not as it is saved")));
}

/// A base of its own, so that the disk is there before the game starts on it and goes after it has quit.
struct OnASmallDisk {
  static constexpr size_t kKilobytes = 4 * 1024;
  SmallDisk disk{kKilobytes};
};

class RandomPlayOnASmallDisk : public OnASmallDisk, public ScenarioTest {
 protected:
  void SetUp() override {
    if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
    options.saveFile = disk.Path() / "save.db";
    Start();
  }

  /// The log beside the file takes a few writes more after the rest of the disk is gone.
  void PlayUntilTheSaveFails() {
    for (int rounds = 0; Prefs().Problem() == SaveProblem::None; ++rounds) {
      ASSERT_LT(rounds, 20) << "the save never failed";
      monkey.Play(200);
    }
  }

  /// As a crash would leave the save: the file and its log, copied while the game holds them.
  Preferences::Values ReadHeldSave() const {
    const TemporaryFolder copy;
    for (const char* ending : {"", "-wal"}) {
      const fs::path file = options.saveFile.string() + ending;
      if (fs::exists(file)) fs::copy_file(file, copy.Path() / ("save.db" + std::string(ending)));
    }
    return SaveFile(copy.Path() / "save.db").All();
  }

  Monkey monkey{*this, 1};
};

TEST_F(RandomPlayOnASmallDisk, GoesOnThroughAFullDiskAndSavesAgainOnceThereIsRoom) {
  monkey.Play(2'000);
  disk.Fill();
  PlayUntilTheSaveFails();
  // Long enough for a restart to come up, which waits for room.
  monkey.Play(6'000);
  EXPECT_THAT(log.Take(LogLevel::Error), testing::Contains(HasSubstr("the disk is full")));

  disk.Free();
  monkey.Play(2'000);
  EXPECT_EQ(Prefs().Problem(), SaveProblem::None);
  EXPECT_EQ(ReadHeldSave(), Prefs().All());
  EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty());
}

/// A disk that fills while the game plays and then takes no write at all, not even one in the room that the
/// save's log has: a real one may still take those.
class RandomPlayOnAFillingDisk : public ScenarioTest {
 protected:
  void SetUp() override { Start(); }

  FailingDisk disk;
  Monkey monkey{*this, 1};
};

TEST_F(RandomPlayOnAFillingDisk, WaitsForRoomBeforeItQuits) {
  constexpr uint64_t kSeedThatRestartsFirst = 388;
  monkey.Play(500);
  // The save has not written since the disk filled, and does not know yet.
  disk.Fail(FailingDisk::Fault::Full);
  const int64_t frame = Time::Frame();
  Monkey(*this, kSeedThatRestartsFirst).Play(1);
  EXPECT_GT(Time::Frame(), frame);
  // Its question may fail as a write, which the save reports.
  log.Take(LogLevel::Error);

  disk.Heal();
  Monkey(*this, kSeedThatRestartsFirst).Play(1);
  EXPECT_LT(Time::Frame(), frame);
}

// The game writes the clock and pays the rewards that wait as it quits, after the last question of the save.
TEST_F(RandomPlayOnASmallDisk, WaitsForRoomForWhatTheQuitItselfWrites) {
  constexpr uint64_t kSeedThatRestartsFirst = 388;
  constexpr size_t kRoomLeftKilobytes = 64;
  // More than that room, and more than the log already holds.
  const std::string quitRecord(512 * 1024, 'q');
  monkey.Play(500);
  Runtime::Current().quitting.Connect(&Runtime::Current(),
                                      [&] { Prefs().SetString("quit_record", quitRecord); });
  disk.Fill(kRoomLeftKilobytes);
  ASSERT_EQ(Prefs().ProblemNow(), SaveProblem::None);
  const int64_t frame = Time::Frame();
  Monkey(*this, kSeedThatRestartsFirst).Play(1);
  EXPECT_GT(Time::Frame(), frame);
  log.Take(LogLevel::Error);

  disk.Free();
  Monkey(*this, kSeedThatRestartsFirst).Play(1);
  EXPECT_LT(Time::Frame(), frame);
  EXPECT_EQ(Prefs().GetString("quit_record"), quitRecord);
}

TEST_F(RandomPlayOnASmallDisk, TheLastQuitWaitsForRoomAndLeavesAllOnDisk) {
  constexpr int kTriesBeforeRoom = 30;
  monkey.Play(500);
  disk.Fill();
  PlayUntilTheSaveFails();
  // The player frees the disk while the game waits.
  int tries = 0;
  Preferences::Values last;
  Runtime::Current().quitting.Connect(&Runtime::Current(), [&] {
    if (++tries == kTriesBeforeRoom) disk.Free();
    last = Prefs().All();
  });
  monkey.Quit();
  EXPECT_EQ(tries, kTriesBeforeRoom + 1) << "one more as it quits";
  EXPECT_EQ(SaveFile(options.saveFile).All(), last);
  log.Take(LogLevel::Error);
}

TEST_F(RandomPlayOnAFillingDisk, StillFailsOnAnythingElseWhileTheDiskIsFull) {
  disk.Fail(FailingDisk::Fault::Full);
  for (int rounds = 0; Prefs().Problem() == SaveProblem::None; ++rounds) {
    ASSERT_LT(rounds, 20) << "the save never failed";
    monkey.Play(200);
  }
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { Log::Error("The keep has lost its gate"); }, "an error was logged: The keep has lost its gate"},
      {[&] { Find("save_notice/notice").SetActive(false); }, "the player is not told"}};
  for (const auto& [spoil, failure] : cases) {
    spoil();
    EXPECT_THAT([&] { monkey.Play(1); }, testing::ThrowsMessage<PlaytestFailure>(HasSubstr(failure)));
  }
  disk.Heal();
  Step(2);
  log.Take(LogLevel::Error);
}

}  // namespace
}  // namespace mergehold
