// Claims of a gift code by the real game, killed on the way, on a real disk with little room.
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/temporary_folder.h"
#include "support/loopback_server.h"
#include "support/shell.h"
#include "support/small_disk.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kCoinsBefore = 10000;
constexpr int64_t kCoinsOfTheCode = 700;
constexpr std::string_view kToldOf = "answered for SPENT";
/// Claims the code, and waits for what comes of it, which may be nothing.
constexpr const char* kClaim =
    "wait 4\nclick free_gift\nwait 1\nclick input_field\ntype SPENT\nclick on_click_btn\nwait 3\n";

/// The coins that the save holds, read beside the game: the file with its log, as a start reads them.
int64_t CoinsIn(const fs::path& save) {
  sqlite3* database = nullptr;
  int64_t coins = -1;
  if (sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(
        database,
        "SELECT json_extract(j.value, '$.number') FROM prefs, json_each(prefs.value, '$.\"0\"') j"
        " WHERE prefs.key = 'RESOURCE_DATA' AND json_extract(j.value, '$.id') = 0",
        -1, &row, nullptr);
    if (sqlite3_step(row) == SQLITE_ROW) coins = sqlite3_column_int64(row, 0);
    sqlite3_finalize(row);
  }
  sqlite3_close(database);
  return coins;
}

/// The labels that the last `screen` of a script printed, without the log before them.
std::string_view ShownLast(std::string_view output) {
  const size_t screen = output.rfind("\nscene: ");
  return screen == std::string_view::npos ? std::string_view() : output.substr(screen);
}

class GiftCodeKillTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
    // A save past the tutorial, which the real game made.
    ASSERT_EQ(Play("wait 1\n").exitCode, 0);
    Execute(R"(INSERT OR REPLACE INTO prefs VALUES('TUTORIAL', '{"0":5}'))");
    ASSERT_EQ(CoinsIn(save), kCoinsBefore);
    for (const std::string ending : {"", "-wal"}) {
      if (fs::exists(save.string() + ending)) fs::copy_file(save.string() + ending, base.string() + ending);
    }
  }

  void Execute(const std::string& sql) const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  /// The save as it was after `SetUp`.
  void Reset() const {
    for (const std::string ending : {"", "-wal"}) {
      fs::remove(save.string() + ending);
      if (fs::exists(base.string() + ending)) fs::copy_file(base.string() + ending, save.string() + ending);
    }
  }

  std::vector<std::string> Command(const std::string& script, const std::string& tracer) const {
    const fs::path file = scripts.Path() / fmt::format("script-{}", ++scripts_);
    WriteTextFile(file, script);
    std::vector<std::string> words = {"env", "SDL_VIDEODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    if (!tracer.empty()) {
      std::istringstream in(tracer);
      for (std::string word; in >> word;) words.push_back(word);
    }
    words.insert(words.end(),
                 {BuiltProgram("playtest").string(), "--save", save.string(), "--now", "2025-03-12T12:00:00",
                  "--gift-code-host", fmt::format("127.0.0.1:{}", server_.Port()), file.string()});
    return words;
  }

  /// Plays `script` on the save, under `tracer` (strace and its options) when there is one, and returns its
  /// output.
  ShellResult Play(const std::string& script, const std::string& tracer = {}) const {
    std::string command = "cd " + Quoted(scripts.Path()) + " && timeout 120";
    for (const std::string& word : Command(script, tracer)) command += " " + Quoted(word);
    return RunShell(command + " 2>&1 </dev/null");
  }

  /// Starts the game without waiting for it.
  pid_t Begin(const std::string& script) const { return StartQuietly(Command(script, {}), scripts.Path()); }

  /// Whether the next start tells the player of the code. The player then closes the message, and a start
  /// after that tells of it no more.
  bool Told() const {
    const ShellResult start = Play("wait 4\nscreen\n");
    EXPECT_EQ(start.exitCode, 0) << start.output;
    if (ShownLast(start.output).find(kToldOf) == std::string::npos) return false;
    const ShellResult closed = Play("wait 4\nclick yes_btn\nwait 1\nrestart\nwait 4\nscreen\n");
    EXPECT_EQ(closed.exitCode, 0) << closed.output;
    EXPECT_EQ(ShownLast(closed.output).find(kToldOf), std::string::npos) << "told again after it was closed";
    return true;
  }

  SmallDisk disk{4096};
  TemporaryFolder scripts;
  mutable int scripts_ = 0;
  const fs::path save = disk.Path() / "save.db";
  const fs::path base = scripts.Path() / "base.db";
  std::atomic<int> requests{0};
  std::atomic<int> delayMilliseconds{0};
  LoopbackServer server_{[this](httplib::Server& routes) {
    routes.Post("/giftcode/claim", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds.load()));
      response.set_content(fmt::format(R"({{"item":[{{"id":0,"number":{},"type":0}}]}})", kCoinsOfTheCode),
                           "application/json");
    });
  }};
};

TEST_F(GiftCodeKillTest, AKillWhileTheReplyIsOnItsWayIsToldAtTheNextStart) {
  delayMilliseconds = 2000;
  Reset();
  const pid_t game = Begin(std::string(kClaim) + "wait 30\n");
  for (int tries = 0; tries < 3000 && requests == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_EQ(requests, 1);
  EXPECT_EQ(CoinsIn(save), kCoinsBefore);
  EXPECT_TRUE(Told());
}

TEST_F(GiftCodeKillTest, TheLogIsCopiedInAndThenTheClaimReachesTheDiskBeforeTheCodeLeaves) {
  const fs::path trace = scripts.Path() / "trace";
  Reset();
  ASSERT_EQ(Play(kClaim, "strace -f -qq -y -e trace=fdatasync,fsync,connect -o " + trace.string()).exitCode,
            0);
  std::vector<std::string> syncs;
  std::istringstream in(ReadTextFile(trace));
  bool connected = false;
  for (std::string line; std::getline(in, line) && !connected;) {
    connected = line.find(fmt::format("htons({})", server_.Port())) != std::string::npos;
    if (line.find("sync(") != std::string::npos && line.find("/save.db") != std::string::npos) {
      syncs.push_back(line.substr(line.find("/save.db")));
    }
  }
  ASSERT_TRUE(connected);
  ASSERT_GE(syncs.size(), 2u);
  // The end of the checkpoint that lets the log start again, and then only the log's: the commit of the
  // claim's record, the last write before the code leaves, with the new header of the log before it.
  const auto isFile = [](const std::string& sync) { return sync.starts_with("/save.db>"); };
  const auto checkpointEnd = std::find_if(syncs.rbegin(), syncs.rend(), isFile);
  ASSERT_NE(checkpointEnd, syncs.rend()) << "no checkpoint";
  EXPECT_GE(checkpointEnd - syncs.rbegin(), 1) << "nothing synced after the checkpoint";
  EXPECT_TRUE(std::all_of(syncs.rbegin(), checkpointEnd,
                          [](const std::string& sync) { return sync.starts_with("/save.db-wal>"); }));
}

/// The calls of `call` that the game makes on its save, in order, with their count among all such calls.
std::vector<int> SaveCalls(const std::string& trace, const std::string& call) {
  std::vector<int> calls;
  std::istringstream in(trace);
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex(R"(^(?:\d+ +)?(\w+)\()")) || match[1] != call) continue;
    ++count;
    if (line.find("save.db") != std::string::npos) calls.push_back(count);
  }
  return calls;
}

TEST_F(GiftCodeKillTest, AKillAtAnyWriteOfAClaimOnANearlyFullDiskLeavesTheCodeCreditedOrTold) {
  // A few hundred kilobytes left, where the last release spent the code and lost what it brought.
  constexpr size_t kKilobytesLeft = 320;
  const fs::path trace = scripts.Path() / "trace";
  Reset();
  disk.Fill(kKilobytesLeft);
  ASSERT_EQ(
      Play(kClaim, fmt::format("strace -f -qq -y -e trace=pwrite64,fdatasync,fsync -o {}", trace.string()))
          .exitCode,
      0);
  ASSERT_EQ(CoinsIn(save), kCoinsBefore + kCoinsOfTheCode);
  const std::string calls = ReadTextFile(trace);
  disk.Free();

  std::map<std::string, int> outcomes;
  for (const char* call : {"pwrite64", "fdatasync"}) {
    const std::vector<int> counts = SaveCalls(calls, call);
    // The claim's calls come last; every one of them near the claim, and some of the start's.
    constexpr size_t kMostKills = 24;
    const size_t first = counts.size() > kMostKills ? counts.size() - kMostKills : 0;
    for (size_t i = first; i < counts.size(); ++i) {
      SCOPED_TRACE(fmt::format("killed at {} {} of {}", call, counts[i], counts.back()));
      Reset();
      disk.Fill(kKilobytesLeft);
      const int before = requests;
      Play(kClaim, fmt::format("strace -f -qq -o /dev/null -e trace={0} -e inject={0}:signal=KILL:when={1}",
                               call, counts[i]));
      const bool sent = requests > before;
      disk.Free();
      const bool told = Told();
      const int64_t coins = CoinsIn(save);
      EXPECT_TRUE(coins == kCoinsBefore || coins == kCoinsBefore + kCoinsOfTheCode) << coins;
      const bool credited = coins == kCoinsBefore + kCoinsOfTheCode;
      EXPECT_FALSE(credited && told) << "a code credited and told of as lost";
      EXPECT_TRUE(!sent || credited || told) << "a code spent, and its reward lost without a word";
      ++outcomes[!sent ? "not sent" : credited ? "credited" : "told"];
    }
  }
  std::cout << fmt::format("[ KILLS    ] {}\n", fmt::join(outcomes, ", "));
  EXPECT_GT(outcomes["credited"], 0);
}

}  // namespace
}  // namespace mergehold
