// What the save reads of SQLite's own files by itself, before SQLite opens them: SQLite would take some of
// what they hold for nothing, and drop it without a word.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mergehold {

/// Whether the file holds more than the header of a log without commits, or is no log at all. SQLite
/// deletes the log of a file without pages, whatever it holds, at the first read.
bool LogHoldsAnything(const std::filesystem::path& log);

/// Why SQLite would not read the log to its last commit, as it reads it beside a file.
struct LogDamage {
  std::string reason;      ///< Empty for a log that is read to its last commit, or is none.
  uintmax_t readable = 0;  ///< The first bytes of the log, which hold the commits that are read.
};

/// SQLite reads the frames of a log up to the first that fails its checks, and the commits among them; all
/// that follows is dropped without a word. A kill may leave a torn last frame, frames after the last commit,
/// or a last commit whose frames fail: one that writes a page twice has their checksums written anew once all
/// its frames are in the log, and a kill meanwhile ends it with a failed frame before its commit. Since that
/// commit never ended, it is rightly dropped. Only a second commit after the failed frame, which cannot be of
/// the commit that a kill ended, or a header that fails with frames after it, is damage.
LogDamage DamageOf(const std::filesystem::path& log);

/// Why the file, a database of a later file format, may not be read or written here, or nothing. SQLite
/// takes a file that it may not write for one that it may not write into for lack of permission.
std::optional<std::string_view> LaterFormat(const std::filesystem::path& file);

}  // namespace mergehold
