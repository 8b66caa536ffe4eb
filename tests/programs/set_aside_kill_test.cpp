// Starts of the real game on an unreadable save that are killed while they set it aside, or that find the
// note that such a start leaves.
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/file_system.h"
#include "playtest/temporary_folder.h"
#include "support/shell.h"
#include "support/stored.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kNewGame = "Your save could not be read, so a new game has begun";
constexpr const char* kRecentLost = "Your latest progress could not be read, so play goes on from before it";

/// A real kill of the game, at the entry of the `count`th call of `call` that its trace shows.
struct Kill {
  std::string call;
  int count = 0;
};

class SetAsideKillTest : public testing::Test {
 protected:
  /// Leaves the save as the game leaves it when killed after a commit, with that commit in the log and an
  /// earlier one in the file.
  void MakeSaveWithItsLog() {
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(database,
                           "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                           "PRAGMA user_version=1; INSERT INTO prefs VALUES('SETTING_DATA', '{\"0\":1}');"
                           "PRAGMA wal_checkpoint(TRUNCATE);"
                           "UPDATE prefs SET value = '{\"0\":2}' WHERE key = 'SETTING_DATA';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    ASSERT_GT(fs::file_size(log), 32u);
  }

  /// Plays `script` on the save, under strace when `options` are given, and as another user with `user`.
  ShellResult Play(const std::string& script, const std::string& options = {}, const std::string& user = {},
                   int seconds = 120) const {
    WriteTextFile(folder.Path() / "script", script);
    const std::string tracer = options.empty() ? "" : "strace -f -qq " + options + " ";
    return RunShell(fmt::format(
        "cd {} && SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout {} {} {}{} --save {} --now "
        "2025-03-12T12:00:00 --size 1280x720 {} 2>&1 </dev/null",
        Quoted(folder.Path()), seconds, user, tracer, Quoted(BuiltProgram("playtest")), Quoted(save),
        Quoted(folder.Path() / "script")));
  }

  /// A sound save of this game, with nothing in its log.
  void MakeSoundSave() const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                           "PRAGMA user_version=1; INSERT INTO prefs VALUES('PLAYER_NOTE', 'kept');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
  }

  std::optional<std::string> Saved(const std::string& key) const { return StoredText(save, key); }

  /// The calls of the kinds of `calls` that a start on the save makes, in order, as strace prints them.
  std::vector<std::string> Trace(const std::string& calls) const {
    const fs::path trace = folder.Path() / "trace";
    Play("wait 0.1\n", fmt::format("-y -e trace={} -o {}", calls, Quoted(trace)));
    std::vector<std::string> lines;
    std::istringstream in(ReadTextFile(trace));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    fs::remove(trace);
    return lines;
  }

  /// Starts the game on the save with `script`, under strace with `options`, without waiting for it.
  pid_t Begin(const std::string& script, const std::vector<std::string>& options) const {
    const fs::path file = scripts.Path() / fmt::format("script-{}", ++scripts_);
    WriteTextFile(file, script);
    std::vector<std::string> words = {
        "env",      "SDL_VIDEODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o",
        "/dev/null"};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {BuiltProgram("playtest").string(), "--save", save.string(), "--now",
                               "2025-03-12T12:00:00", file.string()});
    // The game writes its analytics where it runs.
    return StartQuietly(words, scripts.Path());
  }

  TemporaryFolder folder, scripts;
  mutable int scripts_ = 0;
  const fs::path save = folder.Path() / "save.db";
  const std::string log = save.string() + "-wal";
};

/// Where to kill a start that sets the save aside: at each of its renames, and at the cut of the log when
/// it keeps copies, at the first write after them, which begins the game, and at the end of the run, before
/// the notice was closed.
std::vector<std::pair<std::string, Kill>> KillsOf(const std::vector<std::string>& trace,
                                                  const fs::path& save) {
  std::vector<std::pair<std::string, Kill>> kills;
  std::map<std::string, int> counts;
  bool renamed = false;
  for (const std::string& line : trace) {
    std::smatch call;
    if (!std::regex_search(line, call, std::regex(R"(^(?:\d+ +)?(\w+)\()"))) continue;
    const int count = ++counts[call[1]];
    const bool moves = call[1].str().starts_with("rename") || call[1] == "truncate";
    for (const std::string& from : {save.string() + "-wal", save.string(), save.string() + ".copying"}) {
      if (moves && line.find("\"" + from + "\", ") != std::string::npos) {
        kills.emplace_back(fmt::format("at the {} of {}", call[1].str(), fs::path(from).filename().string()),
                           Kill{call[1], count});
        renamed = true;
      }
    }
    if (renamed && call[1] == "pwrite64" && line.find(save.string()) != std::string::npos) {
      kills.emplace_back("at the first write after the renames", Kill{"pwrite64", count});
      renamed = false;
    }
  }
  kills.emplace_back("as it ends", Kill{"exit_group", 1});
  return kills;
}

TEST_F(SetAsideKillTest, AKillAtAnyMomentOfSettingTheSaveAsideKeepsItAllAndTellsThePlayer) {
  const struct {
    const char* save;
    std::function<void(std::string&)> damage;  ///< Of the file, beside the log of the game's last commit.
    std::function<void(std::string&)> damageLog;
    const char* title;
  } cases[] = {
      {"an emptied file", [](std::string& bytes) { bytes.clear(); }, [](std::string&) {}, kNewGame},
      // The log holds no page of the header, so the file can be read neither alone nor with it.
      {"a file whose header is overwritten",
       [](std::string& bytes) { bytes.replace(0, 16, "not a database!!"); }, [](std::string&) {}, kNewGame},
      // The file is read as it was before the log, which is copied with it.
      {"a sound file beside a log whose header is damaged", [](std::string&) {},
       [](std::string& log) { log[25] ^= 1; }, kRecentLost},
  };
  for (const auto& [state, damage, damageLog, title] : cases) {
    std::string bytes;
    const auto damageSave = [&] {
      MakeSaveWithItsLog();
      bytes = ReadTextFile(save);
      damage(bytes);
      WriteTextFile(save, bytes);
      std::string commits = ReadTextFile(log);
      damageLog(commits);
      WriteTextFile(log, commits);
    };
    damageSave();
    const auto kills = KillsOf(Trace("rename,renameat,renameat2,truncate,pwrite64"), save);
    ASSERT_GE(kills.size(), 4u) << state << ": both renames, the first write and the end";
    for (const auto& [moment, kill] : kills) {
      SCOPED_TRACE(fmt::format("{}, killed {}", state, moment));
      damageSave();
      const std::string commits = ReadTextFile(log);
      const ShellResult killed = Play(
          "wait 0.1\n",
          fmt::format("-o /dev/null -e trace={0} -e inject={0}:signal=KILL:when={1}", kill.call, kill.count));
      // The kill of the game passes through strace and timeout as the shell's status.
      EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
      const ShellResult next = Play(
          fmt::format("wait 1\nexpect {}\nexpect The old data is kept as save.db.damaged, in this folder:\n"
                      "expect {}\n",
                      title, save.parent_path().string()));
      EXPECT_EQ(next.exitCode, 0) << next.output;
      EXPECT_TRUE(ReadTextFile(save.string() + ".damaged") == bytes);
      EXPECT_TRUE(ReadTextFile(save.string() + ".damaged-wal") == commits);
      EXPECT_FALSE(fs::exists(save.string() + ".damaged-2"));
      EXPECT_FALSE(fs::exists(save.string() + ".copying"));
    }
  }
}

TEST_F(SetAsideKillTest, ANoteFinishesOnlyTheMovesOfTheFilesThatItWasWrittenFor) {
  const fs::path note = save.string() + ".setting-aside";
  // A set-aside that may not rename the save, in a sticky folder, where the file is another user's.
  const auto failSetAside = [&] {
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    fs::permissions(folder.Path(), fs::perms::all | fs::perms::sticky_bit);
    WriteTextFile(save, "a letter, not a database");
    ASSERT_EQ(chown(save.c_str(), 65533, 65533), 0);
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const ShellResult refused = Play("wait 0.1\n", {}, "setpriv --reuid=65534 --regid=65534 --clear-groups");
    EXPECT_THAT(refused.output, HasSubstr("cannot set aside the unreadable save file"));
    ASSERT_TRUE(fs::exists(note)) << refused.output;
  };
  const struct {
    const char* state;
    std::function<void()> make;
    bool sound;  ///< Whether a sound save is there to be read.
  } cases[] = {
      {"a sound save put back after that",
       [&] {
         failSetAside();
         fs::remove(save);
         MakeSoundSave();
       },
       true},
      {"the save removed after that",
       [&] {
         failSetAside();
         fs::remove(save);
       },
       false},
      {"a note made by hand beside a sound save",
       [&] {
         fs::remove_all(folder.Path());
         fs::create_directories(folder.Path());
         MakeSoundSave();
         WriteTextFile(note, ".damaged\nlog\nfile\n");
       },
       true},
  };
  for (const auto& [state, make, sound] : cases) {
    SCOPED_TRACE(state);
    make();
    const ShellResult next = Play("wait 0.5\nscreen\n");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_THAT(next.output, Not(HasSubstr("could not be read")));
    EXPECT_THAT(next.output, Not(HasSubstr("set aside as")));
    EXPECT_FALSE(fs::exists(note));
    EXPECT_FALSE(fs::exists(save.string() + ".damaged"));
    EXPECT_EQ(Saved("PLAYER_NOTE").has_value(), sound);
    EXPECT_FALSE(Saved("SET_ASIDE_UNREAD").has_value());
  }
}

TEST_F(SetAsideKillTest, ANoteThatIsNoRegularFileIsRemovedAndTheStartGoesOn) {
  const fs::path note = save.string() + ".setting-aside";
  const struct {
    const char* state;
    std::function<void()> make;
  } cases[] = {
      {"a sound save", [&] { MakeSoundSave(); }},
      {"a damaged save", [&] { WriteTextFile(save, "a letter, not a database"); }},
      {"no save", [] {}},
  };
  for (const auto& [state, make] : cases) {
    SCOPED_TRACE(state);
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    make();
    ASSERT_EQ(mkfifo(note.c_str(), 0600), 0);
    const ShellResult next = Play("wait 0.1\n", {}, {}, 20);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_THAT(next.output, HasSubstr("it is no regular file"));
    EXPECT_FALSE(Exists(note));
    EXPECT_EQ(fs::exists(save.string() + ".damaged"), std::string(state) == "a damaged save");
  }
}

TEST_F(SetAsideKillTest, AStartWhileAnotherSetsTheSaveAsideReplacesNoCopyAndMovesNoLiveSave) {
  MakeSaveWithItsLog();
  const std::string commits = ReadTextFile(log);
  WriteTextFile(save, "");
  // The first start is held for a while as it is about to move the file, its log moved already, as a slow
  // disk or a busy machine may hold it, and a second start begins meanwhile and plays on for a while.
  const pid_t first = Begin("wait 0.1\n", {"-P", save.string(), "-e", "trace=rename,renameat,renameat2", "-e",
                                           "inject=rename,renameat,renameat2:delay_enter=8000000:when=1"});
  const fs::path movedLog = save.string() + ".damaged-wal";
  for (int tries = 0; tries < 3000 && !fs::exists(movedLog); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(movedLog));
  const pid_t second = Begin("wait 30\n", {});
  for (const pid_t tracer : {first, second}) {
    int status = 0;
    waitpid(tracer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
  }

  std::map<std::string, std::string> copies;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().starts_with("save.db.")) {
      copies.emplace(entry.path().filename().string(), ReadTextFile(entry.path()));
    }
  }
  EXPECT_TRUE(copies ==
              (std::map<std::string, std::string>{{"save.db.damaged", ""}, {"save.db.damaged-wal", commits}}))
      << copies.size() << " copies";
}

}  // namespace
}  // namespace mergehold
