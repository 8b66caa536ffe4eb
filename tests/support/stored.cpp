/*
 * Looks up one key in the `prefs` table of an SQLite save; a failed open or query gives nothing,
 * just as an absent key does.
 */
#include "support/stored.h"

#include <sqlite3.h>

namespace mergehold {

std::optional<std::string> StoredText(const std::filesystem::path& save, const std::string& key) {
  sqlite3* database = nullptr;
  sqlite3_stmt* statement = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(database, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?", -1, &statement,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
  }
  // The statement goes before its connection, which sqlite3_close would otherwise refuse to close.
  // Finalizing a null statement does nothing.
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return value;
}

}  // namespace mergehold
