// What it costs to open a large save, which is checked whole before the game writes into it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/platform/save_file.h"
#include "playtest/temporary_folder.h"

namespace mergehold {
namespace {

constexpr int64_t kFileBytes = 5'000'000;

/// An inventory item as the save keeps it.
std::string Item(int64_t id) {
  return fmt::format(R"({{"inventoryId":{},"level":3,"type":1,"id":1001,"number":1}})", id);
}

int64_t Pragma(sqlite3* database, const char* name) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, name, -1, &statement, nullptr);
  sqlite3_step(statement);
  const int64_t value = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  return value;
}

/// A save of five megabytes, in records of about `recordBytes` each.
void WriteSave(const std::filesystem::path& file, int64_t recordBytes) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_exec(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=1", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(database, "INSERT INTO prefs VALUES(?, ?)", -1, &insert, nullptr);
  int64_t item = 0;
  for (int record = 0;
       Pragma(database, "PRAGMA page_count") * Pragma(database, "PRAGMA page_size") < kFileBytes; ++record) {
    std::string list;
    while (static_cast<int64_t>(list.size()) < recordBytes) list += (list.empty() ? "" : ",") + Item(item++);
    const std::string key = fmt::format("INVENTORY_DATA_{}", record);
    const std::string value = fmt::format(R"({{"0":[{}]}})", list);
    sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(database);
}

/// Opening as the game does: the whole check, the reading of every record, and one write. The argument is the
/// size of a record: nearly the whole file in one, or a kilobyte each.
void SaveOpen(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.db";
  WriteSave(file, state.range(0));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  for (auto _ : state) {
    Runtime runtime;
    const SaveFile save(file);
    benchmark::DoNotOptimize(save.All().size());
  }
}
BENCHMARK(SaveOpen)->Arg(1'000'000)->Arg(1'000)->Unit(benchmark::kMillisecond);

/// The check alone, against the quicker one that does not compare the index with its table.
void SaveCheck(benchmark::State& state, const char* pragma) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.db";
  WriteSave(file, state.range(0));
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  for (auto _ : state) sqlite3_exec(database, pragma, nullptr, nullptr, nullptr);
  sqlite3_close(database);
}
BENCHMARK_CAPTURE(SaveCheck, Integrity, "PRAGMA integrity_check(1)")
    ->Arg(1'000'000)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveCheck, Quick, "PRAGMA quick_check(1)")
    ->Arg(1'000'000)
    ->Arg(1'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mergehold
