#include "engine/platform/save_file.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/temporary_folder.h"
#include "support/engine_test.h"
#include "support/failing_disk.h"
#include "support/file_size_limit.h"
#include "support/shell.h"
#include "support/small_disk.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every file of the folder, with its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    files.emplace(entry.path().filename().string(), ReadTextFile(entry.path()));
  }
  return files;
}

/// Opens the file as any program would, runs `sql` and closes it. With `keepLog` the commits stay in the log
/// beside it, as when that program was killed.
void RunSql(const fs::path& file, const std::string& sql, bool keepLog = false) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  if (keepLog) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

int64_t Query(const fs::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << sql;
  const int64_t result = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return result;
}

/// The frames of a log: a header of 32 bytes, then each page after a header of 24, whose second word is
/// nonzero in the frame that ends a commit.
struct LogFrames {
  explicit LogFrames(const std::string& log)
      : pageSize(uint32_t{static_cast<unsigned char>(log[10])} << 8 | static_cast<unsigned char>(log[11])) {
    for (size_t frame = 0; At(frame + 1) <= log.size(); ++frame) {
      if (log.compare(At(frame) + 4, 4, std::string(4, '\0')) != 0) ends.push_back(frame);
    }
  }
  size_t At(size_t frame) const { return 32 + frame * (24 + pageSize); }
  uint32_t pageSize;
  std::vector<size_t> ends;  ///< The frames that end commits.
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

  /// Leaves a save whose last commit is still in its log, as a game killed while playing does.
  void KillAfterACommit() {
    KillWhilePlaying({}, [&](auto ready) {
      SaveFile::Provide(file).SetInt("coins", 5);
      Step();
      ready();
      pause();
    });
    ASSERT_GT(fs::file_size(log_), 32u) << "the commit is in the log";
  }

  /// The whole-file set-asides of the save as the player is told of them.
  static std::vector<SetAsidePart> Told(const std::vector<std::string>& copies) {
    std::vector<SetAsidePart> parts;
    for (const std::string& copy : copies) parts.push_back({"", copy});
    return parts;
  }

  TemporaryFolder folder;
  const fs::path file = folder.Path() / "new folder/save.db";
  const std::string log_ = file.string() + "-wal";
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
      const FileSizeLimit full(limit);
      Step(3);
      EXPECT_EQ(save.Problem(), SaveProblem::FileTooLarge);
    }
    EXPECT_THAT(log.Take(LogLevel::Error),
                testing::ElementsAre(HasSubstr("the largest size that this system allows. Trying again")));
    Step();
    EXPECT_EQ(save.Problem(), SaveProblem::None);
    BeginRun();
    const SaveFile reopened(file);
    EXPECT_EQ(reopened.GetInt("paid"), paid);
    EXPECT_TRUE(reopened.GetString("goods") == Goods(paid));
  }
}

TEST_F(SaveFileTest, AGameUnderALimitOfFileSizeGoesOnAndSaysSo) {
  // Without the game's say, the system ends a process that writes beyond its limit.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{16'384, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    SaveFile::LetWritesFailAtTheSizeLimit();
    SaveFile& save = SaveFile::Provide(file);
    Buy(save);
    Step();
    _exit(save.Problem() == SaveProblem::FileTooLarge ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(SaveFileTest, SaysWhyItCannotSaveUntilItCanAgain) {
  using enum FailingDisk::Fault;
  const struct {
    FailingDisk::Fault fault;
    SaveProblem problem;
    const char* reason;
  } cases[] = {
      {Full, SaveProblem::DiskFull, "the disk is full"},
      {ReadOnly, SaveProblem::NotPermitted, "the file may not be written (Read-only file system)"},
      {Broken, SaveProblem::DiskFault, "the disk reports an error (Input/output error)"},
  };
  FailingDisk disk;
  for (const auto& [fault, problem, reason] : cases) {
    SCOPED_TRACE(reason);
    SaveFile& save = SaveFile::Provide(file);
    std::vector<SaveProblem> told;
    save.problemChanged.Connect(&save, [&](SaveProblem now) { told.push_back(now); });
    const int paid = save.GetInt("paid") + 1;
    disk.Fail(fault);
    Buy(save);
    Step(3);
    EXPECT_EQ(save.Problem(), problem);
    EXPECT_THAT(log.Take(LogLevel::Error),
                testing::ElementsAre(HasSubstr(fmt::format("{}. Trying", reason))));
    disk.Heal();
    Step();
    EXPECT_EQ(told, (std::vector<SaveProblem>{problem, SaveProblem::None}));
    EXPECT_THAT(log.Take(LogLevel::Info), testing::Contains(HasSubstr("Saving works again")));
    BeginRun();
    EXPECT_EQ(SaveFile(file).GetInt("paid"), paid);
  }
}

TEST_F(SaveFileTest, AskedBeforeAnActionItWritesToFindADiskThatFilledAndAWriteEndsThat) {
  SmallDisk disk(512);
  if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
  SaveFile save(disk.Path() / "save.db");
  Buy(save);
  ASSERT_TRUE(save.Commit());

  // Nothing has changed since the last commit, which succeeded.
  disk.Fill();
  EXPECT_EQ(save.ProblemNow(), SaveProblem::DiskFull);
  EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(HasSubstr("the disk is full")));
  // Still nothing to commit, but the problem ends only with a write that succeeds.
  EXPECT_FALSE(save.Commit());
  EXPECT_EQ(save.Problem(), SaveProblem::DiskFull);
  disk.Free();
  EXPECT_TRUE(save.Commit());
  EXPECT_EQ(save.Problem(), SaveProblem::None);
}

TEST_F(SaveFileTest, OnAFullDiskAWriteThatFindsNoRoomCopiesTheLogInAndFitsInTheRoomThatItHas) {
  SmallDisk disk(1024);
  if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
  const fs::path save = disk.Path() / "save.db";
  // A game that was killed after many commits, with a log that SQLite alone would let grow to 4 MB.
  RunSql(save,
         "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
         "PRAGMA user_version=1; INSERT INTO prefs VALUES('paid', 0); PRAGMA wal_checkpoint(TRUNCATE)");
  std::string commits;
  for (int paid = 1; paid <= 150; ++paid) {
    commits += fmt::format("UPDATE prefs SET value = {0} WHERE key = 'paid'; ", paid);
  }
  RunSql(save, commits, /*keepLog=*/true);
  ASSERT_GT(fs::file_size(save.string() + "-wal"), 500'000u);
  disk.Fill();

  SaveFile& game = SaveFile::Provide(save);
  EXPECT_EQ(game.GetInt("paid"), 150);
  for (int paid = 151; paid < 400; ++paid) {
    game.SetInt("paid", paid);
    Step();
    ASSERT_EQ(game.Problem(), SaveProblem::None) << paid;
  }
  BeginRun();
  EXPECT_EQ(SaveFile(save).GetInt("paid"), 399);
}

TEST_F(SaveFileTest, AHeldRecordIsOnTheDiskWithRoomInTheLogForTheNextCommitOrTakenBack) {
  SmallDisk disk(1024);
  if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
  const fs::path save = disk.Path() / "save.db";
  constexpr size_t kStep = 16;
  int held = 0, refused = 0;
  for (size_t kilobytes = 0; kilobytes <= 160; kilobytes += kStep) {
    SCOPED_TRACE(fmt::format("{} KiB left", kilobytes));
    BeginRun();
    {
      SaveFile& game = SaveFile::Provide(save);
      game.SetString("claim", "before");
      Step();
      disk.Fill(kilobytes);
      if (game.Hold("claim", "CODE")) {
        ++held;
        // The commit after it fits in what the log has: the disk takes no more.
        disk.Fill();
        Buy(game);
        game.Delete("claim");
        Step();
        EXPECT_EQ(game.Problem(), SaveProblem::None);
        EXPECT_FALSE(game.Has("claim"));
      } else {
        ++refused;
        EXPECT_EQ(game.GetString("claim"), "before");
        Step();
      }
    }
    log.Take(LogLevel::Error);
    log.Take(LogLevel::Warning);
    disk.Free();
  }
  EXPECT_GT(held, 0);
  EXPECT_GT(refused, 0);
}

/// The pages of the commits in the log since it last started again: those frames that carry its header's
/// salt.
int FramesInLog(const fs::path& log) {
  constexpr size_t kHeader = 32, kFrameHeader = 24, kPage = 4096, kSalt = 16, kFrameSalt = 8, kSaltSize = 8;
  const std::string bytes = ReadTextFile(log);
  if (bytes.size() < kHeader) return 0;
  const std::string salt = bytes.substr(kSalt, kSaltSize);
  int frames = 0;
  for (size_t at = kHeader; at + kFrameHeader + kPage <= bytes.size(); at += kFrameHeader + kPage, ++frames) {
    if (bytes.compare(at + kFrameSalt, kSaltSize, salt) != 0) break;
  }
  return frames;
}

TEST_F(SaveFileTest, DeletingALargeRecordWritesFewPages) {
  SaveFile& save = SaveFile::Provide(file);
  ASSERT_TRUE(save.Hold("large", std::string(256 * 1024, ' ')));
  // The held record's commit and the checkpoint after it let the log start again with the next commit.
  save.Delete("large");
  Step();
  // Its pages go to the list of free pages as they are, rather than zeroed and written again.
  EXPECT_LT(FramesInLog(log_), 8);
}

TEST_F(SaveFileTest, ChangesThatCannotBeSavedByTheEndAreReported) {
  FailingDisk disk;
  {
    SaveFile save(file);
    save.SetInt("coins", 3);
    disk.Fail(FailingDisk::Fault::Full);
  }
  EXPECT_THAT(log.Take(LogLevel::Error), testing::Contains(HasSubstr("The last changes could not be saved")));
  disk.Heal();
  EXPECT_FALSE(SaveFile(file).Has("coins"));
}

TEST_F(SaveFileTest, AStartOnADiskThatTakesNoWritesSaysWhyInPlainWordsAndLeavesTheSave) {
  SaveFile(file).SetInt("coins", 3);
  const auto before = FilesIn(file.parent_path());
  FailingDisk disk;
  for (const auto& [fault, reason] :
       {std::pair{FailingDisk::Fault::Full, "the disk is full"},
        {FailingDisk::Fault::ReadOnly, "the file may not be written (Read-only file system)"}}) {
    disk.Fail(fault);
    EXPECT_THAT([&] { SaveFile save(file); },
                ThrowsMessage<SaveError>(AllOf(HasSubstr(file.string()), HasSubstr(reason))));
    EXPECT_TRUE(FilesIn(file.parent_path()) == before) << reason;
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
    const SaveFile save(file);
    EXPECT_TRUE(save.All().empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, file.string() + ending));
    EXPECT_EQ(save.SetAsideParts(), Told({file.string() + ending}));
  }
  EXPECT_EQ(ReadTextFile(file.string() + ".damaged"), "a letter, not a database.damaged");
}

TEST_F(SaveFileTest, SetsAsideASaveWhosePagesDoNotHoldTogether) {
  // As many records as the game keeps, so that the key index has a page of its own.
  {
    SaveFile save(file);
    for (int record = 0; record < 12; ++record) {
      save.SetString(fmt::format("RECORD_{}", record), fmt::format(R"({{"0":[{}]}})", record * 450));
    }
    save.SetString("RESOURCE_DATA", R"({"0":[]})");
  }
  const std::string sound = ReadTextFile(file);
  const int64_t pageSize = Query(file, "PRAGMA page_size");
  const int64_t indexPage =
      Query(file, "SELECT rootpage FROM sqlite_schema WHERE name LIKE 'sqlite_autoindex%'");
  ASSERT_GT(indexPage, 1);
  const size_t indexHeader = (indexPage - 1) * pageSize;
  ASSERT_EQ(sound.substr(indexHeader + 3, 2), std::string("\0\x0d", 2)) << "thirteen keys in the index";

  const struct {
    const char* damage;
    std::function<void(std::string&)> apply;
  } cases[] = {
      // Each later write would add a second row under a key, and the next start would read the first.
      {"the key index counts six keys", [&](std::string& bytes) { bytes[indexHeader + 4] = 6; }},
      // The pages hold together, but the index no longer finds the key in the table.
      {"a key in the index reads RESOURCE_DATC",
       [&](std::string& bytes) {
         const size_t key = bytes.find("RESOURCE_DATA", indexHeader);
         ASSERT_LT(key, indexHeader + pageSize);
         bytes[key + 12] = 'C';
       }},
      {"the file ends inside its last page", [&](std::string& bytes) { bytes.resize(bytes.size() - 1000); }},
  };
  for (const auto& [damage, apply] : cases) {
    SCOPED_TRACE(damage);
    std::string damaged = sound;
    apply(damaged);
    WriteTextFile(file, damaged);
    EXPECT_TRUE(SaveFile(file).All().empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "set aside as " + file.string() + ".damaged"));
    EXPECT_TRUE(ReadTextFile(file.string() + ".damaged") == damaged);
    log.Take(LogLevel::Warning);
    for (const char* ending : {"", ".damaged", "-wal"}) fs::remove(file.string() + ending);
  }
}

TEST_F(SaveFileTest, SetsAsideASaveWithAKeyThatIsNoTextOrIsStoredTwice) {
  // The index tells a text from the same bytes as a blob, and lets keys be null.
  const std::string prefs = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=1;";
  for (const std::string rows : {"('RESOURCE_DATA', 1), (CAST('RESOURCE_DATA' AS BLOB), 2)",
                                 "(CAST('RESOURCE_DATA' AS BLOB), 2)", "(NULL, 2)"}) {
    SCOPED_TRACE(rows);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    RunSql(file, prefs + "INSERT INTO prefs VALUES" + rows);
    const std::string damaged = ReadTextFile(file);
    EXPECT_TRUE(SaveFile(file).All().empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "set aside as " + file.string() + ".damaged"));
    EXPECT_TRUE(ReadTextFile(file.string() + ".damaged") == damaged);
    log.Take(LogLevel::Warning);
  }
}

TEST_F(SaveFileTest, LeavesAnotherProgramsDatabaseAsItWas) {
  const std::string prefs =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('k', 1);";
  const std::string notes =
      "CREATE TABLE notes(id INTEGER PRIMARY KEY, text); INSERT INTO notes VALUES(1, 'x');";
  const struct {
    const char* database;
    std::string sql;
    bool keepLog = false;
    bool damageLog = false;  ///< So that SQLite reads its first commit only.
  } cases[] = {
      {"another program's", notes},
      {"another program's, in WAL mode", "PRAGMA journal_mode=WAL;" + notes},
      {"another program's, with commits left in its log", "PRAGMA journal_mode=WAL;" + notes, true},
      {"another program's, with its later commits damaged in its log",
       "PRAGMA journal_mode=WAL;" + notes +
           "INSERT INTO notes VALUES(2, 'y'); INSERT INTO notes VALUES(3, 'z');",
       true, true},
      {"only the stamp of a save", "PRAGMA user_version=1"},
      {"a newer save", prefs + "PRAGMA user_version=2"},
      {"a save with one table more", prefs + notes + "PRAGMA user_version=1"},
      {"no primary key", "CREATE TABLE prefs(key TEXT, value); PRAGMA user_version=1"},
      {"a third column", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, since); PRAGMA user_version=1"},
      {"a view", "CREATE TABLE kv(key TEXT PRIMARY KEY, value); CREATE VIEW prefs AS SELECT * FROM kv"},
      {"a strict integer value", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT"},
      {"an integer key", "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); PRAGMA user_version=1"},
      {"keys without rowids", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID"},
  };
  for (const auto& [database, sql, keepLog, damageLog] : cases) {
    SCOPED_TRACE(database);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    RunSql(file, sql, keepLog);
    ASSERT_EQ(fs::exists(log_), keepLog);
    if (damageLog) {
      std::string bytes = ReadTextFile(log_);
      const LogFrames frames(bytes);
      ASSERT_EQ(frames.ends.size(), 4u);
      bytes[frames.At(frames.ends[1]) + 100] ^= 1;
      WriteTextFile(log_, bytes);
    }
    const auto before = FilesIn(file.parent_path());
    EXPECT_THAT([&] { SaveFile save(file); },
                ThrowsMessage<SaveError>(AllOf(HasSubstr(file.string()), HasSubstr("left as it is"))));
    EXPECT_TRUE(FilesIn(file.parent_path()) == before);
  }
}

TEST_F(SaveFileTest, LeavesASaveOfALaterFileFormatAsItWas) {
  // The versions needed to write and to read the file, and the last byte of that of its tables.
  for (const auto& [byte, operation] : {std::pair{18, "write"}, {19, "read"}, {47, "read"}}) {
    SCOPED_TRACE(byte);
    fs::remove_all(file.parent_path());
    SaveFile(file).SetInt("coins", 3);
    std::string bytes = ReadTextFile(file);
    bytes[byte] = 5;
    WriteTextFile(file, bytes);
    EXPECT_THAT([&] { SaveFile save(file); },
                ThrowsMessage<SaveError>(HasSubstr(
                    fmt::format("{} is of a file format that this game cannot {}; it is left as it is",
                                file.string(), operation))));
    EXPECT_TRUE(FilesIn(file.parent_path()) == (std::map<std::string, std::string>{{"save.db", bytes}}));
  }
}

TEST_F(SaveFileTest, KeepsTheLogBesideAnEmptyOrMissingFile) {
  const struct {
    const char* state;
    const char* file;  ///< The bytes of the file, or null where there is none.
    std::function<std::string(const std::string&)> log;  ///< Of the game's log.
    std::vector<std::string> kept;                       ///< The endings of the copies, told first.
  } cases[] = {
      {"an emptied file", "", [](auto& log) { return log; }, {".damaged", ".damaged-wal"}},
      {"a missing file", nullptr, [](auto& log) { return log; }, {".damaged-wal"}},
      {"a missing file with a log that is none",
       nullptr,
       [](auto&) { return std::string("notes"); },
       {".damaged-wal"}},
      // Neither holds a commit.
      {"an empty log", "", [](auto&) { return std::string(); }, {}},
      {"a log of only a header", "", [](auto& log) { return log.substr(0, 32); }, {}},
  };
  for (const auto& [state, bytes, makeLog, kept] : cases) {
    SCOPED_TRACE(state);
    fs::remove_all(file.parent_path());
    KillAfterACommit();
    const std::string gameLog = makeLog(ReadTextFile(log_));
    WriteTextFile(log_, gameLog);
    fs::remove(file);
    if (bytes) WriteTextFile(file, bytes);

    SaveFile save(file);
    EXPECT_TRUE(save.All().empty());
    std::vector<std::string> told;
    if (!kept.empty()) told.push_back(file.string() + kept.front());
    EXPECT_EQ(save.SetAsideParts(), Told(told));
    std::map<std::string, std::string> files = {{"save.db", ""}};
    for (const std::string& ending : kept) {
      files.emplace("save.db" + ending, ending.ends_with("-wal") ? gameLog : bytes);
    }
    save.SetInt("coins", 1);
    ASSERT_TRUE(save.Commit());
    auto after = FilesIn(file.parent_path());
    after["save.db"] = "";
    after.erase("save.db-wal");
    EXPECT_TRUE(after == files);
    if (!kept.empty()) {
      EXPECT_TRUE(log.Has(LogLevel::Warning, "set aside as " + told.front()));
    }
    log.Take(LogLevel::Warning);
  }
}

TEST_F(SaveFileTest, AKillBetweenTheTwoRenamesOfASetAsideLosesNothing) {
  SaveFile(file).SetInt("coins", 3);
  const std::string sound = ReadTextFile(file);
  KillAfterACommit();
  const std::string gameLog = ReadTextFile(log_);
  const std::string damaged = "a letter, not a database";
  const fs::path aside = file.string() + ".damaged";
  const fs::path secondAside = file.string() + ".damaged-2";

  // The log has gone, the file not yet: the file alone is read, or set aside under a name free for both.
  for (const std::string& left : {sound, damaged}) {
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    WriteTextFile(aside.string() + "-wal", gameLog);
    WriteTextFile(file, left);
    const bool readable = left == sound;
    {
      const SaveFile save(file);
      EXPECT_EQ(save.GetInt("coins"), readable ? 3 : 0);
      EXPECT_EQ(save.SetAsideParts(),
                Told(readable ? std::vector<std::string>{} : std::vector<std::string>{secondAside.string()}));
    }
    EXPECT_EQ(ReadTextFile(aside.string() + "-wal"), gameLog);
    EXPECT_FALSE(fs::exists(aside));
    if (!readable) {
      EXPECT_EQ(ReadTextFile(secondAside), damaged);
    }
    log.Take(LogLevel::Warning);
  }

  // The file has gone, its log not yet.
  fs::remove_all(file.parent_path());
  fs::create_directories(file.parent_path());
  WriteTextFile(aside, sound);
  WriteTextFile(log_, gameLog);
  EXPECT_EQ(SaveFile(file).SetAsideParts(), Told({secondAside.string() + "-wal"}));
  EXPECT_EQ(ReadTextFile(aside), sound);
  EXPECT_EQ(ReadTextFile(secondAside.string() + "-wal"), gameLog);
  log.Take(LogLevel::Warning);
}

TEST_F(SaveFileTest, ANoteOfAnEarlierVersionMovesNothingAndTellsOnlyOfTheCopiesThatAreThere) {
  // Such a note names the moves, but not the files: that start was killed after both, or after the log's.
  const std::string note = file.string() + ".setting-aside";
  KillAfterACommit();
  const std::string gameLog = ReadTextFile(log_);
  fs::rename(log_, file.string() + ".damaged-wal");
  WriteTextFile(note, ".damaged\nlog\nfile\n");
  fs::rename(file, file.string() + ".damaged");
  EXPECT_EQ(SaveFile(file).SetAsideParts(), Told({file.string() + ".damaged"}));
  EXPECT_FALSE(fs::exists(note));

  fs::remove_all(file.parent_path());
  WriteTextFile(file.string() + ".damaged-wal", gameLog);
  WriteTextFile(note, ".damaged\nlog\nfile\n");
  WriteTextFile(file, "a letter, not a database");
  // The file is then set aside as unreadable, under a name that is free for it and its log.
  EXPECT_EQ(SaveFile(file).SetAsideParts(),
            Told({file.string() + ".damaged-wal", file.string() + ".damaged-2"}));
  EXPECT_EQ(ReadTextFile(file.string() + ".damaged-2"), "a letter, not a database");
  EXPECT_FALSE(fs::exists(note));
  log.Take(LogLevel::Warning);
}

TEST_F(SaveFileTest, WhatWasSetAsideIsToldAtEachStartUntilCleared) {
  WriteTextFile(file, "a letter, not a database");
  SaveFile(file).NoteSetAside({"ADS_DATA", "ADS_DATA_DAMAGED_1"});
  {
    SaveFile save(file);
    EXPECT_EQ(save.SetAsideParts(), (std::vector<SetAsidePart>{{"", file.string() + ".damaged"},
                                                               {"ADS_DATA", "ADS_DATA_DAMAGED_1"}}));
    EXPECT_TRUE(save.All().empty());
    save.ClearSetAsideParts();
  }
  EXPECT_THAT(SaveFile(file).SetAsideParts(), testing::IsEmpty());
}

TEST_F(SaveFileTest, AListOfWhatIsUnreadThatCannotBeReadIsKeptAndToldAsAnyRecord) {
  const std::pair<const char*, std::string> cases[] = {
      {"'[{\"key\": \"ADS_'", "SET_ASIDE_UNREAD_DAMAGED_1"}, {"7", "SET_ASIDE_UNREAD_DAMAGED_1"}, {"''", ""}};
  for (const auto& [damage, copy] : cases) {
    SCOPED_TRACE(damage);
    fs::remove(file);
    SaveFile(file).NoteSetAside({"ADS_DATA", "ADS_DATA_DAMAGED_1"});
    RunSql(file, fmt::format("UPDATE prefs SET value = {} WHERE key = 'SET_ASIDE_UNREAD'", damage));
    {
      const SaveFile save(file);
      EXPECT_EQ(save.SetAsideParts(), (std::vector<SetAsidePart>{{"SET_ASIDE_UNREAD", copy}}));
      EXPECT_TRUE(copy.empty() || save.Has(copy));
    }
    // Told again until the player closes the notice, and kept as it was.
    EXPECT_EQ(SaveFile(file).SetAsideParts(), (std::vector<SetAsidePart>{{"SET_ASIDE_UNREAD", copy}}));
    EXPECT_EQ(
        Query(file, fmt::format("SELECT count(*) FROM prefs WHERE key = '{}' AND value = {}", copy, damage)),
        copy.empty() ? 0 : 1);
    log.Take(LogLevel::Warning);
  }
}

TEST_F(SaveFileTest, ASaveThatIsALinkIsSetAsideWithTheLogBesideItsTarget) {
  KillAfterACommit();
  const std::string gameLog = ReadTextFile(log_);
  const fs::path target = folder.Path() / "elsewhere/real.db";
  fs::create_directories(target.parent_path());
  fs::rename(log_, target.string() + "-wal");
  fs::remove(file);
  WriteTextFile(target, "");
  fs::create_symlink("../elsewhere/real.db", file);

  const SaveFile save(file);
  EXPECT_EQ(save.SetAsideParts(), Told({target.string() + ".damaged"}));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "set aside as " + target.string() + ".damaged"));
  EXPECT_TRUE(ReadTextFile(target.string() + ".damaged-wal") == gameLog);
  EXPECT_EQ(fs::read_symlink(file), "../elsewhere/real.db");
  log.Take(LogLevel::Warning);
}

TEST_F(SaveFileTest, TheRoomOfALargeRecordDeletedIsGivenBackAtTheNextStartEvenOnANearlyFullDisk) {
  SmallDisk disk(1024);
  if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
  const fs::path save = disk.Path() / "save.db";
  const auto writeAndDelete = [&] {
    SaveFile written(save);
    written.SetString("kept", "a record that stays");
    written.SetString("padding", std::string(256 * 1024, ' '));
    ASSERT_TRUE(written.Commit());
    written.Delete("padding");
    ASSERT_TRUE(written.Commit());
  };
  writeAndDelete();
  const uintmax_t grown = fs::file_size(save);
  ASSERT_GT(grown, 256u * 1024);
  // The file is written anew from what it holds, which takes little room: a nearly full disk has it.
  disk.Fill(64);
  EXPECT_EQ(SaveFile(save).GetString("kept"), "a record that stays");
  EXPECT_LT(fs::file_size(save), 32u * 1024);
}

TEST_F(SaveFileTest, ADamagedSaveOnAFullDiskIsLeftAsItWasUntilThereIsRoomToBeginAfresh) {
  SmallDisk disk(200);
  if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
  const fs::path save = disk.Path() / "save.db";
  WriteTextFile(save, "a letter, not a database");
  disk.Fill();
  const auto before = FilesIn(disk.Path());
  EXPECT_THAT([&] { SaveFile refused(save); }, ThrowsMessage<SaveError>(HasSubstr(save.string())));
  EXPECT_TRUE(FilesIn(disk.Path()) == before);

  disk.Free();
  EXPECT_EQ(SaveFile(save).SetAsideParts(), Told({save.string() + ".damaged"}));
  EXPECT_EQ(SaveFile(save).SetAsideParts(), Told({save.string() + ".damaged"})) << "until the player is told";
  EXPECT_EQ(ReadTextFile(save.string() + ".damaged"), "a letter, not a database");
  log.Take(LogLevel::Warning);
}

TEST_F(SaveFileTest, ALogWhoseLastCommitsCannotBeReadIsKeptAndTold) {
  // The game's log after a kill: its first commit, which stamps the file, and one commit for each step.
  const auto play = [&](bool checkpointFirst) {
    fs::remove_all(file.parent_path());
    SaveFile(file).SetInt("coins", 10'000);
    KillWhilePlaying({}, [&](auto ready) {
      SaveFile& save = SaveFile::Provide(file);
      if (checkpointFirst) {
        // A log that begins again after a checkpoint, over the frames of the last.
        for (int coins : {1, 2, 3, 4, 5}) {
          save.SetInt("coins", coins);
          Step();
        }
        runtime->SetPaused(true);
        runtime->SetPaused(false);
      }
      for (int coins : {11'000, 12'000, 12'300, 12'345}) {
        save.SetInt("coins", coins);
        Step();
      }
      ready();
      pause();
    });
    return ReadTextFile(log_);
  };
  const std::string gameLog = play(false);
  const LogFrames frames(gameLog);
  ASSERT_EQ(frames.ends.size(), 5u) << "a commit that stamps the file, and one for each step";
  const size_t last = frames.ends[4];
  ASSERT_GT(last, frames.ends[3] + 1) << "the last commit spans two frames";

  const struct {
    const char* damage;
    std::function<void(std::string&)> make;
    int coins;  ///< As read after the start.
    bool kept;  ///< Whether the file and its log are kept as copies, and the player told.
  } cases[] = {
      {"a byte of the header's checksum", [](std::string& log) { log[25] ^= 1; }, 10'000, true},
      {"a byte of the checksum of the second commit's first frame",
       [&](std::string& log) { log[frames.At(frames.ends[0] + 1) + 16] ^= 0x40; }, 10'000, true},
      {"a byte of the page of the third commit's last frame",
       [&](std::string& log) { log[frames.At(frames.ends[2]) + 100] ^= 1; }, 11'000, true},
      {"a byte of the page of the fourth commit's last frame",
       [&](std::string& log) { log[frames.At(frames.ends[3]) + 100] ^= 1; }, 12'000, true},
      // As a kill leaves the log that it ends while writing a frame over an older one, or one at its end, or
      // while it writes the checksums of a commit anew.
      {"a byte of the page of the last commit's first frame",
       [&](std::string& log) { log[frames.At(last - 1) + 100] ^= 1; }, 12'300, false},
      {"a byte of the page of the last frame", [&](std::string& log) { log[frames.At(last) + 100] ^= 1; },
       12'300, false},
      {"a torn last frame", [&](std::string& log) { log.resize(frames.At(last) + 24 + 1000); }, 12'300,
       false},
      {"no damage", [](std::string&) {}, 12'345, false},
  };
  for (const auto& [damage, make, coins, kept] : cases) {
    SCOPED_TRACE(damage);
    play(false);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    std::string damaged = gameLog;
    make(damaged);
    WriteTextFile(log_, damaged);
    const std::string bytes = ReadTextFile(file);
    {
      SaveFile save(file);
      EXPECT_EQ(save.GetInt("coins"), coins);
      const std::vector<SetAsidePart> told = {{"-wal", file.string() + ".damaged"}};
      EXPECT_EQ(save.SetAsideParts(), kept ? told : std::vector<SetAsidePart>{});
      EXPECT_EQ(log.Has(LogLevel::Warning, "copied as " + file.string() + ".damaged"), kept);
      save.ClearSetAsideParts();
      save.SetInt("coins", coins + 1);
    }
    if (kept) {
      EXPECT_EQ(fs::status(file.string() + ".damaged").permissions(), fs::status(file).permissions());
      EXPECT_TRUE(ReadTextFile(file.string() + ".damaged") == bytes);
      EXPECT_TRUE(ReadTextFile(file.string() + ".damaged-wal") == damaged);
    }
    // What could be read, and what was played after it, is read whole at the next start.
    const SaveFile next(file);
    EXPECT_EQ(next.GetInt("coins"), coins + 1);
    EXPECT_THAT(next.SetAsideParts(), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
    log.Take(LogLevel::Warning);
  }

  // Frames of an earlier round of the log are no damage, and neither are those after its last commit.
  const std::string again = play(true);
  ASSERT_GT(again.size(), frames.At(last)) << "the earlier frames are still there";
  EXPECT_EQ(SaveFile(file).GetInt("coins"), 12'345);
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST_F(SaveFileTest, ASaveOfTheLongestNameThatPlaysCanBeSetAside) {
  const fs::path longest = folder.Path() / std::string(237, 'n');
  for (const char* copy : {".damaged", ".damaged-2"}) {
    WriteTextFile(longest, "a letter, not a database");
    EXPECT_EQ(SaveFile(longest).SetAsideParts(), Told({longest.string() + copy}));
    EXPECT_EQ(ReadTextFile(longest.string() + copy), "a letter, not a database");
  }
  log.Take(LogLevel::Warning);
}

TEST_F(SaveFileTest, TakesAnEmptyFileOrAnUnstampedSaveAsItsOwn) {
  WriteTextFile(file, "");
  SaveFile(file).SetInt("coins", 3);
  EXPECT_EQ(SaveFile(file).GetInt("coins"), 3);

  // A first start that ended after creating the table.
  fs::remove(file);
  RunSql(
      file,
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 4)");
  EXPECT_EQ(SaveFile(file).GetInt("coins"), 4);
  EXPECT_EQ(Query(file, "PRAGMA user_version"), 1);
}

TEST_F(SaveFileTest, RefusesASecondGameUntilTheFirstEnds) {
  SaveFile::Provide(file).SetInt("coins", 3);
  EXPECT_THAT([&] { SaveFile second(file); }, ThrowsMessage<SaveError>(HasSubstr("in use by another game")));
  BeginRun();
  EXPECT_EQ(SaveFile(file).GetInt("coins"), 3);
}

}  // namespace
}  // namespace mergehold
