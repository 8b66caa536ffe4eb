#include "engine/platform/save_file.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/temporary_folder.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Makes every write beyond that size of file fail, as on a full disk.
class DiskLimit {
 public:
  explicit DiskLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveFileTest : public EngineTest {
 protected:
  ~SaveFileTest() override { runtime.reset(); }

  /// Pays one coin for goods that span many pages of the file, so that a commit takes many writes.
  static void Buy(Preferences& save) {
    const int paid = save.GetInt("paid") + 1;
    save.SetInt("paid", paid);
    save.SetString("goods", Goods(paid));
  }
  static std::string Goods(int paid) { return std::string(30'000, static_cast<char>('a' + paid % 26)); }

  /// Runs `play` in a process of its own, and kills that `delay` after it has called its argument.
  void KillWhilePlaying(std::chrono::microseconds delay,
                        const std::function<void(std::function<void()>)>& play) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Guarded([&] { play([&] { close(ready[1]); }); });
      _exit(1);
    }
    close(ready[1]);
    char unused = 0;
    EXPECT_EQ(read(ready[0], &unused, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
  }

  TemporaryFolder folder;
  const fs::path file = folder.Path() / "new folder/save.db";
};

TEST_F(SaveFileTest, KeepsValuesAndTheirKindsForTheNextRun) {
  const std::string awkward("'; DROP\0 勇者", 15);
  SaveFile::Provide(file);
  Prefs().SetString("text", awkward);
  Prefs().SetString("digits", "12");
  Prefs().SetString("empty", "");
  Prefs().SetInt("gone", 1);
  Step();
  Prefs().Delete("gone");
  Prefs().SetInt("number", -7);

  BeginRun();
  SaveFile::Provide(file);
  EXPECT_EQ(Prefs().All(),
            (Preferences::Values{{"text", awkward}, {"digits", "12"}, {"empty", ""}, {"number", -7}}));
  EXPECT_EQ(Prefs().GetInt("digits", 5), 5);
}

TEST_F(SaveFileTest, AKillBetweenStepsLosesOnlyTheUnfinishedStep) {
  KillWhilePlaying({}, [&](auto ready) {
    Buy(SaveFile::Provide(file));
    Step();
    Buy(Prefs());
    ready();
    pause();
  });
  const SaveFile save(file);
  EXPECT_EQ(save.GetInt("paid"), 1);
  EXPECT_TRUE(save.GetString("goods") == Goods(1));
}

TEST_F(SaveFileTest, AKillDuringCommitsNeverPartsAPaymentFromItsGoods) {
  int paidBefore = 0;
  for (int round = 0; round < 25; ++round) {
    KillWhilePlaying(std::chrono::microseconds(round * 700), [&](auto ready) {
      Buy(SaveFile::Provide(file));
      Step();
      for (ready();; Step()) Buy(Prefs());
    });
    const SaveFile save(file);
    const int paid = save.GetInt("paid");
    EXPECT_GT(paid, std::exchange(paidBefore, paid));
    EXPECT_TRUE(save.GetString("goods") == Goods(paid)) << "round " << round;
  }
}

TEST_F(SaveFileTest, AFailedCommitIsLoggedOnceAndTriedAgain) {
  // Rising limits make another write of the commit fail each time.
  for (rlim_t limit = 0; limit < 30'000; limit += 3'000) {
    SaveFile& save = SaveFile::Provide(file);
    const int paid = save.GetInt("paid") + 1;
    Buy(save);
    {
      const DiskLimit full(limit);
      Step(3);
    }
    EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(HasSubstr("Cannot save")));
    Step();
    BeginRun();
    const SaveFile reopened(file);
    EXPECT_EQ(reopened.GetInt("paid"), paid);
    EXPECT_TRUE(reopened.GetString("goods") == Goods(paid));
  }
}

TEST_F(SaveFileTest, PausingLeavesEverythingInTheMainFile) {
  SaveFile::Provide(file).SetInt("coins", 3);
  runtime->SetPaused(true);
  fs::copy_file(file, folder.Path() / "copy.db");
  EXPECT_EQ(SaveFile(folder.Path() / "copy.db").GetInt("coins"), 3);
}

TEST_F(SaveFileTest, SetsAsideWhatIsNoDatabaseAndOverwritesNothing) {
  for (const std::string ending : {".damaged", ".damaged-2"}) {
    WriteTextFile(file, "a letter, not a database" + ending);
    EXPECT_TRUE(SaveFile(file).All().empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, file.string() + ending));
  }
  EXPECT_EQ(ReadTextFile(file.string() + ".damaged"), "a letter, not a database.damaged");
}

TEST_F(SaveFileTest, RefusesASecondGameUntilTheFirstEnds) {
  SaveFile::Provide(file).SetInt("coins", 3);
  EXPECT_THAT([&] { SaveFile second(file); }, ThrowsMessage<SaveError>(HasSubstr("in use by another game")));
  BeginRun();
  EXPECT_EQ(SaveFile(file).GetInt("coins"), 3);
}

}  // namespace
}  // namespace mergehold
