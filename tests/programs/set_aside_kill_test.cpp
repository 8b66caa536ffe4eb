// Starts of the real game on an unreadable save that are killed while they set it aside.
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/temporary_folder.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kNewGame = "Your save could not be read, so a new game has begun";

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

  /// Plays `script` on the save, under strace when `options` are given.
  ShellResult Play(const std::string& script, const std::string& options = {}) const {
    WriteTextFile(folder.Path() / "script", script);
    const std::string tracer = options.empty() ? "" : "strace -f -qq " + options + " ";
    return RunShell(fmt::format(
        "cd {} && SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 {}{} --save {} --now "
        "2025-03-12T12:00:00 --size 1280x720 {} 2>&1 </dev/null",
        Quoted(folder.Path()), tracer, Quoted(BuiltProgram("playtest")), Quoted(save),
        Quoted(folder.Path() / "script")));
  }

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
    const pid_t child = fork();
    if (child == 0) {
      // The game writes its analytics where it runs.
      if (chdir(scripts.Path().c_str()) != 0) _exit(126);
      const int quiet = open("/dev/null", O_RDWR);
      for (int stream : {0, 1, 2}) dup2(quiet, stream);
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    return child;
  }

  TemporaryFolder folder, scripts;
  mutable int scripts_ = 0;
  const fs::path save = folder.Path() / "save.db";
  const std::string log = save.string() + "-wal";
};

/// Where to kill a start that sets the save aside: at each of its renames, at the first write after them,
/// which begins the new game, and at the end of the run, before the notice was closed.
std::vector<std::pair<std::string, Kill>> KillsOf(const std::vector<std::string>& trace,
                                                  const fs::path& save) {
  std::vector<std::pair<std::string, Kill>> kills;
  std::map<std::string, int> counts;
  bool renamed = false;
  for (const std::string& line : trace) {
    std::smatch call;
    if (!std::regex_search(line, call, std::regex(R"(^(?:\d+ +)?(\w+)\()"))) continue;
    const int count = ++counts[call[1]];
    const bool isRename = call[1].str().starts_with("rename");
    for (const std::string& from : {save.string() + "-wal", save.string()}) {
      if (isRename && line.find("\"" + from + "\", ") != std::string::npos) {
        kills.emplace_back("at the rename of " + fs::path(from).filename().string(), Kill{call[1], count});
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
  } cases[] = {
      {"an emptied file", [](std::string& bytes) { bytes.clear(); }},
      // The log holds no page of the header, so the file can be read neither alone nor with it.
      {"a file whose header is overwritten",
       [](std::string& bytes) { bytes.replace(0, 16, "not a database!!"); }},
  };
  for (const auto& [state, damage] : cases) {
    std::string bytes;
    const auto damageSave = [&] {
      MakeSaveWithItsLog();
      bytes = ReadTextFile(save);
      damage(bytes);
      WriteTextFile(save, bytes);
    };
    damageSave();
    const auto kills = KillsOf(Trace("rename,renameat,renameat2,pwrite64"), save);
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
                      kNewGame, save.parent_path().string()));
      EXPECT_EQ(next.exitCode, 0) << next.output;
      EXPECT_TRUE(ReadTextFile(save.string() + ".damaged") == bytes);
      EXPECT_TRUE(ReadTextFile(save.string() + ".damaged-wal") == commits);
      EXPECT_FALSE(fs::exists(save.string() + ".damaged-2"));
    }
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
