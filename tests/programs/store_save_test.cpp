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
#include "support/stored.h"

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
  std::optional<std::string> Stored(const std::string& key) const { return StoredText(save, key); }

  /// Runs SQL on the save, as the sqlite3 shell would.
  void Change(const std::string& sql) const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(database);
  }
  void Put(const std::string& key, const std::string& sqlValue) const {
    Change(fmt::format("INSERT OR REPLACE INTO prefs VALUES('{}', {})", key, sqlValue));
  }

  /// The transactions that the save names as credited.
  std::vector<std::string> Credited() const {
    std::vector<std::string> transactions;
    const std::string record = Stored("PURCHASES_CREDITED").value_or("");
    const std::regex quoted(R"re("([^"]+)")re");
    for (auto match = std::sregex_iterator(record.begin(), record.end(), quoted);
         match != std::sregex_iterator(); ++match) {
      transactions.push_back((*match)[1]);
    }
    return transactions;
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

TEST_F(StoreSaveTest, WhicheverWriteFailsAPurchaseIsRefusedWithNothingChargedOrCreditedOnce) {
  // The writes from the one after the purchase is asked for, which opens the store's dialog, to the end.
  const std::vector<Call> calls = Trace(kPurchase, "write,pwrite64");
  int writes = 0, asked = 0;
  for (const Call& call : calls) {
    if (call.name == "pwrite64") ++writes;
    if (call.line.find("Purchasing product") != std::string::npos) asked = writes;
  }
  ASSERT_GT(asked, 0);
  int refused = 0;
  for (int failing = asked + 1; failing <= writes + 1; ++failing) {
    SCOPED_TRACE(fmt::format("writes fail from the {}th on, of {}", failing, writes));
    fs::remove_all(folder.Path());
    const ShellResult played =
        Play(kPurchase,
             fmt::format("-o /dev/null -e trace=pwrite64 -e inject=pwrite64:error=ENOSPC:when={}+", failing));
    const bool charged = played.output.find(kNothingCharged) == std::string::npos;
    refused += !charged;
    // The next start, on a disk with room again, delivers what the store kept.
    const ShellResult next = Play("wait 5\nscreen\n");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(Gems(), charged ? kGemsInPack : 0) << played.output;
    EXPECT_FALSE(Stored(std::string("TEST_STORE_UNCONSUMED_") + kProduct)) << "still to be delivered";
    const std::string credited = Stored("PURCHASES_CREDITED").value_or("[]");
    EXPECT_EQ(std::ranges::count(credited, '#'), charged ? 1 : 0) << credited;
  }
  EXPECT_GT(refused, 0) << "a purchase whose record cannot be committed is refused";
}

const std::string kUnconsumed = std::string("TEST_STORE_UNCONSUMED_") + kProduct;
const std::string kConsumed = std::string("TEST_STORE_CONSUMED_") + kProduct;
constexpr const char* kPartsNotRead = "Part of your save could not be read";
/// Closes the notice of what was set aside, and buys the pack again.
constexpr const char* kPurchaseAfterTheNotice =
    "wait 5\nclick close_btn\nclick home_main/shop\nwait 1\nclick purchase_btn\nwait 0.5\nclick buy_btn\n"
    "wait 1\n";

TEST_F(StoreSaveTest, TheBooksOfPurchasesAreSetAsideKeptAndToldWhenDamaged) {
  const struct {
    std::string key;
    std::string damaged;  ///< As SQL.
    const char* part;     ///< In the notice.
  } cases[] = {
      {"PURCHASES_CREDITED", "'[\"mergehold.gems.3000#1\",\"mer'", "Purchases already received"},
      {"PURCHASES_CREDITED", "7", "Purchases already received"},
      {"PURCHASES_CREDITED", "''", "Purchases already received"},
      {"PURCHASE_ASKED", "'\"mergehold.gems.30'", "The last purchase begun"},
      {kConsumed, "'x'", "Test store: the count of purchases delivered"},
      {kConsumed, "0", "Test store: the count of purchases delivered"},
      {kUnconsumed, "'1x'", "Test store: purchases not yet delivered"},
      {kUnconsumed, "'[]'", "Test store: purchases not yet delivered"},
      {kUnconsumed, "'[1]'", "Test store: purchases not yet delivered"},
      // An earlier version's count.
      {kUnconsumed, "0", "Test store: purchases not yet delivered"},
  };
  for (const auto& [key, damaged, part] : cases) {
    SCOPED_TRACE(key + " as " + damaged);
    fs::remove_all(folder.Path());
    ASSERT_EQ(Play(kPurchase).exitCode, 0);
    Put(key, damaged);
    const std::optional<std::string> bytes = Stored(key);
    const ShellResult started = Play("wait 5\nscreen\n");
    EXPECT_THAT(started.output, HasSubstr(kPartsNotRead));
    EXPECT_THAT(started.output, HasSubstr(part));
    if (bytes->empty()) {
      EXPECT_THAT(started.output, HasSubstr("empty, so nothing was kept"));
    } else {
      EXPECT_EQ(Stored(key + "_DAMAGED_1"), bytes);
    }
    EXPECT_NE(Stored(key), bytes);
    EXPECT_EQ(Gems(), kGemsInPack);
  }
}

TEST_F(StoreSaveTest, ADamagedCountOfTheStoreSwallowsNoPurchase) {
  for (const char* damaged : {"'x'", "0"}) {
    SCOPED_TRACE(damaged);
    fs::remove_all(folder.Path());
    ASSERT_EQ(Play(kPurchase).exitCode, 0);
    Put(kConsumed, damaged);
    const ShellResult played = Play(kPurchaseAfterTheNotice);
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(Gems(), 2 * kGemsInPack);
    EXPECT_EQ(Credited().size(), 2u);
  }
}

TEST_F(StoreSaveTest, APurchaseDeliveredAgainIsCreditedOnceByWhatADamagedListOfCreditsStillNames) {
  // The game was killed after the credit's commit, before the store consumed the purchase; then the list of
  // credits was cut short after that transaction.
  ASSERT_EQ(Play(kPurchase).exitCode, 0);
  const std::vector<std::string> credited = Credited();
  ASSERT_EQ(credited.size(), 1u);
  Put(kUnconsumed, fmt::format("'[\"{}\"]'", credited[0]));
  Put("PURCHASES_CREDITED", fmt::format("'[\"{}\",\"mergeh'", credited[0]));
  EXPECT_THAT(Play("wait 5\nscreen\n").output, HasSubstr("Purchases already received"));
  EXPECT_EQ(Gems(), kGemsInPack);
  EXPECT_FALSE(Stored(kUnconsumed)) << "the store has it still to deliver";
}

TEST_F(StoreSaveTest, ThePurchasesThatTheLastReleaseLeftWithTheStoreAreCreditedOnce) {
  // It counted the purchases that the game had yet to consume, and numbered each after those consumed.
  const struct {
    const char* state;
    std::string credited;
    int64_t gemsAfter;
  } cases[] = {
      {"the second purchase recorded by the store, and not yet credited", R"(["mergehold.gems.3000#1"])",
       2 * kGemsInPack},
      {"the second purchase credited, and not yet consumed",
       R"(["mergehold.gems.3000#1","mergehold.gems.3000#2"])", kGemsInPack},
  };
  for (const auto& [state, credited, gemsAfter] : cases) {
    SCOPED_TRACE(state);
    fs::remove_all(folder.Path());
    ASSERT_EQ(Play(kPurchase).exitCode, 0);
    Put(kConsumed, "1");
    Put(kUnconsumed, "1");
    Put("PURCHASES_CREDITED", fmt::format("'{}'", credited));
    const ShellResult started = Play("wait 5\nscreen\n");
    EXPECT_THAT(started.output, testing::Not(HasSubstr(kPartsNotRead)));
    EXPECT_EQ(Gems(), gemsAfter);
    EXPECT_FALSE(Stored(kUnconsumed));
    EXPECT_EQ(Stored(kConsumed), "2");
  }
}

}  // namespace
}  // namespace mergehold
