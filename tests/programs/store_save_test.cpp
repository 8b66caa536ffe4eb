// Purchases in the real game, traced with strace: the order of its commits and syncs, and writes that fail.
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "playtest/temporary_folder.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kProduct = "mergehold.gems.3000";
constexpr int64_t kGemsInPack = 3000;
constexpr const char* kNothingCharged = "Nothing was charged";
/// Past the tutorial, to the shop's pack of 3,000 gems, which is in view there, and bought. What the store
/// says is shown for a moment only.
constexpr const char* kPurchase =
    "wait 5\nclick home_main/shop\nwait 1\nclick purchase_btn\nwait 0.5\nclick buy_btn\nscreen\nwait 1\n";

/// One call of a trace, as strace prints it with `-y`.
struct Call {
  std::string name;
  std::string line;

  bool On(const std::string& file) const { return line.find("<" + file + ">") != std::string::npos; }
  bool IsSync() const { return name == "fdatasync" || name == "fsync"; }
};

class StoreSaveTest : public testing::Test {
 protected:
  /// Plays `script` on the save, past the tutorial, under strace when `options` are given.
  ShellResult Play(const std::string& script, const std::string& options = {}) const {
    WriteTextFile(folder.Path() / "script", script);
    const std::string tracer = options.empty() ? "" : "strace -f -qq " + options + " ";
    return RunShell(fmt::format(
        "cd {} && SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 {}{} --save {} --now "
        "2025-03-12T12:00:00 --pref 'TUTORIAL={{\"0\":5}}' {} 2>&1 </dev/null",
        Quoted(folder.Path()), tracer, Quoted(BuiltProgram("playtest")), Quoted(save),
        Quoted(folder.Path() / "script")));
  }

  /// The calls of `calls` that playing `script` makes, in order, with the bytes that they write.
  std::vector<Call> Trace(const std::string& script, const std::string& calls) const {
    const fs::path trace = folder.Path() / "trace";
    const ShellResult played =
        Play(script, fmt::format("-y -s 4096 -e trace={} -o {}", calls, Quoted(trace)));
    EXPECT_EQ(played.exitCode, 0) << played.output;
    std::vector<Call> lines;
    std::istringstream in(ReadTextFile(trace));
    for (std::string line; std::getline(in, line);) {
      std::smatch call;
      if (std::regex_search(line, call, std::regex(R"(^(?:\d+ +)?(\w+)\()")))
        lines.push_back({call[1], line});
    }
    fs::remove(trace);
    return lines;
  }

  /// What the save holds under `key`, as text; none when it holds nothing there.
  std::optional<std::string> Stored(const std::string& key) const {
    sqlite3* database = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(database, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?", -1, &statement,
                         nullptr);
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return value;
  }

  int64_t Gems() const {
    std::smatch gem;
    const std::string wallet = Stored("RESOURCE_DATA").value_or("");
    if (!std::regex_search(wallet, gem, std::regex(R"(\{"type":0,"id":1,"number":(-?\d+)\})"))) return -1;
    return std::stoll(gem[1]);
  }

  TemporaryFolder folder;
  const fs::path save = folder.Path() / "save.db";
  const std::string log = save.string() + "-wal";
};

/// The first call from `from` on that `holds`, or `calls.size()`.
size_t First(const std::vector<Call>& calls, size_t from, const std::function<bool(const Call&)>& holds) {
  while (from < calls.size() && !holds(calls[from])) ++from;
  return from;
}

TEST_F(StoreSaveTest, ACreditIsSyncedToTheDiskBeforeTheStoreConsumesThePurchase) {
  const std::vector<Call> calls = Trace(kPurchase, "pwrite64,fdatasync,fsync");
  const auto writesToTheLog = [&](std::string_view text) {
    return [this, text](const Call& call) {
      return call.name == "pwrite64" && call.On(log) && call.line.find(text) != std::string::npos;
    };
  };
  const size_t credit = First(calls, 0, writesToTheLog("PURCHASES_CREDITED"));
  const size_t consumed = First(calls, credit, writesToTheLog("TEST_STORE_CONSUMED_"));
  ASSERT_LT(consumed, calls.size()) << "the credit and then the consumption are written";
  const size_t sync = First(calls, credit, [&](const Call& call) { return call.IsSync() && call.On(log); });
  EXPECT_LT(sync, consumed)
      << "the credit's commit waits in the log, unsynced, as the store forgets the purchase";
}

TEST_F(StoreSaveTest, TheNoticeOfASetAsideIsSyncedToTheDiskBeforeItsNoteGoes) {
  // A save whose header is no database's: the start sets it aside, with a note beside it until the notice is
  // on the disk.
  ASSERT_EQ(Play("wait 0.1\n").exitCode, 0);
  std::string bytes = ReadTextFile(save);
  bytes.replace(0, 16, "not a database!!");
  WriteTextFile(save, bytes);

  const std::vector<Call> calls = Trace("wait 0.1\n", "pwrite64,fdatasync,fsync,unlink,unlinkat");
  const std::string note = save.string() + ".setting-aside";
  const size_t removed = First(calls, 0, [&](const Call& call) {
    return call.name.starts_with("unlink") && call.line.find("\"" + note + "\"") != std::string::npos;
  });
  ASSERT_LT(removed, calls.size()) << "the note is removed";
  std::optional<size_t> notice;
  for (size_t call = 0; call < removed; ++call) {
    if (calls[call].name == "pwrite64" && calls[call].On(log) &&
        calls[call].line.find("SET_ASIDE_UNREAD") != std::string::npos) {
      notice = call;
    }
  }
  ASSERT_TRUE(notice) << "the notice is written before the note goes";
  const size_t sync = First(calls, *notice, [&](const Call& call) { return call.IsSync() && call.On(log); });
  EXPECT_LT(sync, removed) << "the note goes while the notice waits in the log, unsynced";
  EXPECT_THAT(Play("wait 1\nscreen\n").output, HasSubstr("Your save could not be read"));
}

}  // namespace
}  // namespace mergehold
