#include "engine/platform/save_file.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/scenes.h"
#include "engine/core/data.h"
#include "engine/core/whole_file.h"
#include "engine/platform/file_system.h"
#include "engine/platform/sqlite_file_format.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

/// The one table of a save, as SQLite keeps its text. Every save carries this text, so it stays as it is.
constexpr std::string_view kPrefsTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
/// `user_version` of a save. A file stamped 0 with the table is one whose first start ended in between.
constexpr int64_t kVersion = 1;

/// How the save keeps its log, set at each start. `synchronous=NORMAL` leaves a commit in the log for the
/// system to write, which a kill never loses. The log is copied into the file once it holds this many pages
/// after a commit, and cut back to `kLogLimit` bytes when it starts again: a small disk holds it, and it
/// keeps the room that a held commit needs. A deleted record is not overwritten with zeros, which would
/// write its pages again in the commit that deletes it.
constexpr int kCheckpointPages = 32;
constexpr int64_t kLogLimit = 192 * 1024;
const std::string kLogSettings = fmt::format(
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=OFF; "
    "PRAGMA wal_autocheckpoint={}; PRAGMA journal_size_limit={}",
    kCheckpointPages, kLogLimit);
/// The room in the log that `Hold` keeps for the commit of what the action brings. A reward of a hundred
/// items and heroes, with the rest of its step, commits in a handful of pages; this is several times that.
constexpr int64_t kHeldRoom = 64 * 1024;
static_assert(kHeldRoom <= kLogLimit, "the log would be cut back below the room that it holds");

/// SQLite reuses the pages that deleted records leave, but keeps them in the file. So many are given back at
/// the start, where they are a quarter of the file or more: a large record deleted, such as the room that an
/// earlier version held for a gift code's reward.
constexpr int64_t kFreePagesWorthGivingBack = 32;

/// Whether a failed write may fit once the log starts again from its beginning.
bool IsForRoom(SaveProblem problem) {
  return problem == SaveProblem::DiskFull || problem == SaveProblem::FileTooLarge;
}

/// The `errno` of the last failed call on the file or its log. SQLite passes it on for few failures only.
int LastSystemError(sqlite3* database) {
  // The log first, since a commit writes there. The connection's own errno comes last: SQLite never clears
  // it, so it may be that of an earlier failure.
  for (int operation : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
    sqlite3_file* file = nullptr;
    int error = 0;
    if (sqlite3_file_control(database, "main", operation, &file) == SQLITE_OK && file && file->pMethods &&
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0) {
      return error;
    }
  }
  return sqlite3_system_errno(database);
}

/// Why the system lets the file be opened for reading only, as an `errno`, or 0 when it does not say. It is
/// asked through SQLite's file layer, which opened the file.
int WhyReadOnly(sqlite3* database, const fs::path& file) {
  sqlite3_vfs* layer = nullptr;
  int writable = 1;
  if (sqlite3_file_control(database, "main", SQLITE_FCNTL_VFS_POINTER, &layer) != SQLITE_OK || !layer ||
      layer->xAccess(layer, file.c_str(), SQLITE_ACCESS_READWRITE, &writable) != SQLITE_OK || writable) {
    return 0;
  }
  // The system's layer answers with the `errno` of its access(2), such as EROFS for a read-only file system.
  return layer->xGetLastError(layer, 0, nullptr);
}

struct SqliteError : std::runtime_error {
  explicit SqliteError(sqlite3* database)
      : std::runtime_error(sqlite3_errmsg(database)),
        code(sqlite3_errcode(database)),
        systemError(LastSystemError(database)) {}
  SqliteError(int code, const std::string& message, int systemError = 0)
      : std::runtime_error(message), code(code), systemError(systemError) {}
  int code;
  int systemError = 0;  ///< The `errno` of the failed call, or 0.
};

SaveProblem ProblemOf(const SqliteError& error) {
  switch (error.code) {
    case SQLITE_FULL:
      return SaveProblem::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      return SaveProblem::NotPermitted;
    default:
      break;
  }
  // SQLite calls most failures of the disk an I/O error, whatever the system said.
  switch (error.systemError) {
    case ENOSPC:
    case EDQUOT:
      return SaveProblem::DiskFull;
    case EFBIG:
      return SaveProblem::FileTooLarge;
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveProblem::NotPermitted;
    default:
      return SaveProblem::DiskFault;
  }
}

/// What a player can make sense of, where SQLite would say "disk I/O error".
std::string PlainReason(const SqliteError& error, const fs::path& file) {
  const std::string system = error.systemError != 0 ? std::strerror(error.systemError) : error.what();
  switch (ProblemOf(error)) {
    case SaveProblem::DiskFull:
      return "the disk is full";
    case SaveProblem::FileTooLarge:
      return "the file has reached the largest size that this system allows";
    case SaveProblem::NotPermitted:
      // SQLite makes its log beside the file, and tells a folder that refuses it by the file's name alone.
      if (const fs::path folder = fs::absolute(file).parent_path(); access(folder.c_str(), W_OK) != 0) {
        return fmt::format("its folder {} may not be written ({})", folder.string(), std::strerror(errno));
      }
      return error.code == SQLITE_CANTOPEN ? fmt::format("the file cannot be opened ({})", system)
                                           : fmt::format("the file may not be written ({})", system);
    default:
      return fmt::format("the disk reports an error ({})", system);
  }
}

void Execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteError(database);
}
void Execute(sqlite3* database, const std::string& sql) { Execute(database, sql.c_str()); }

/// SQLite's log beside the file, which holds the commits since the last checkpoint.
fs::path LogFile(const fs::path& file) { return file.string() + "-wal"; }

/// The note of a set-aside under way.
constexpr std::string_view kNoteEnding = ".setting-aside";
fs::path NoteFile(const fs::path& file) { return file.string() + std::string(kNoteEnding); }
// The note's draft adds ".new", which makes it the longest companion up to the copy ".damaged-99999-wal".
static_assert(kNoteEnding.size() + std::string_view(".new").size() <= SaveFile::kLongestCompanionEnding);

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  /// Runs the statement once. Texts are bound without a copy.
  template <class... Values>
  void Run(const Values&... values) {
    sqlite3_reset(statement_);
    int parameter = 0;
    (Bind(++parameter, values), ...);
    NextRow();
  }

  bool NextRow() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(database_);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
  }

  int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  bool IsText(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_TEXT; }

  Preferences::Value Value(int column) const {
    if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER) return Text(column);
    return int64_t{sqlite3_column_int64(statement_, column)};
  }

 private:
  void Bind(int parameter, int64_t number) { Check(sqlite3_bind_int64(statement_, parameter, number)); }
  void Bind(int parameter, const std::string& text) {
    Check(sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  void Check(int result) const {
    if (result != SQLITE_OK) throw SqliteError(database_);
  }

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

/// Throws `SQLITE_CORRUPT` for a file whose pages do not hold together, or whose key index disagrees with its
/// table. SQLite finds much of that only when it reaches the broken page, if at all, and would meanwhile
/// write beside or over it. A key that the index no longer finds would be written a second time, and the next
/// start might read the older row.
void CheckStructure(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check(1)");
  check.NextRow();
  std::string verdict = check.Text(0);
  // It comes as lines; the log wants one.
  std::ranges::replace(verdict, '\n', ' ');
  if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, verdict);
}

/// While it lives, each commit reaches the disk before it returns, where commits otherwise wait in the log
/// for the system to write them: the last of them may then be lost with the power, though never to a kill.
class SyncedCommits {
 public:
  SyncedCommits(sqlite3* database, bool synced) : database_(synced ? database : nullptr) {
    if (database_) Execute(database_, "PRAGMA synchronous=FULL");
  }
  SyncedCommits(const SyncedCommits&) = delete;
  SyncedCommits& operator=(const SyncedCommits&) = delete;
  ~SyncedCommits() {
    if (database_) sqlite3_exec(database_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* database_;
};

enum class Contents { Nothing, Save, NewerSave, Foreign };

Contents ContentsOf(sqlite3* database) {
  std::vector<std::string> objects;
  for (Statement rows(database, "SELECT type, name, sql FROM sqlite_schema ORDER BY name"); rows.NextRow();) {
    objects.push_back(fmt::format("{} {}: {}", rows.Text(0), rows.Text(1), rows.Text(2)));
  }
  Statement stamp(database, "PRAGMA user_version");
  stamp.NextRow();
  const int64_t version = stamp.Integer(0);

  if (objects.empty()) return version == 0 ? Contents::Nothing : Contents::Foreign;
  // The key's index comes with the primary key. Any further object, even a harmless one, is not ours.
  const std::vector<std::string> save = {fmt::format("table prefs: {}", kPrefsTable),
                                         "index sqlite_autoindex_prefs_1: "};
  if (objects != save || version < 0) return Contents::Foreign;
  return version > kVersion ? Contents::NewerSave : Contents::Save;
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::SaveFile(fs::path file) : file_(RealPlace(file)) {
  // SQLite would take /dev/null for an empty save that takes every write and keeps none, wait for ever on a
  // named pipe, and read /dev/zero as no database, which would then be renamed aside.
  // A folder is refused by opening, which says so.
  std::error_code unknown;
  // The system follows the links here, also those of /proc that name no file, such as a pipe's.
  if (const fs::file_status status = fs::status(file, unknown);
      fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) {
    throw SaveError(fmt::format("the save file {} is no regular file; it is left as it is", file.string()));
  }
  // Opening reports whatever else is wrong with the folder.
  if (fs::path unmade; const std::error_code error = MakeFolders(file_.parent_path(), unmade)) {
    throw SaveError(fmt::format("cannot write the save file {}: {}", file_.string(),
                                error == std::errc::no_space_on_device || error.value() == EDQUOT
                                    ? std::string("the disk is full")
                                    : fmt::format("its folder {} cannot be made ({})", unmade.string(),
                                                  std::strerror(error.value()))));
  }
  // A second start waits here while the first looks at the save and sets it aside, until the first holds the
  // file's own lock.
  const FolderLock lock(file_.parent_path());
  try {
    try {
      FinishInterruptedSetAside();
      // SQLite would delete the log beside a file without pages.
      if (std::error_code error;
          (!Exists(file_) || fs::file_size(file_, error) == 0) && LogHoldsAnything(LogFile(file_))) {
        logFound_ = true;
        SetAside(Exists(file_) ? "it is empty, but its log is not" : "it is missing, but its log is there");
      }
      Open();
    } catch (const SqliteError& error) {
      if (error.code != SQLITE_NOTADB && error.code != SQLITE_CORRUPT) throw;
      SetAside(error.what());
      Open();
    }
    // What the player is to be told is on the disk before the game goes on, and with it the set-aside is
    // done.
    if (changed_.contains(std::string(kSetAsideKey)))
      Write(/*probe=*/Problem() != SaveProblem::None, kSynced);
    GiveBackFreePages();
  } catch (const SqliteError& error) {
    if (error.code == SQLITE_BUSY) {
      throw SaveError(fmt::format("the save file {} is in use by another game", file_.string()));
    }
    throw SaveError(
        fmt::format("cannot write the save file {}: {}", file_.string(), PlainReason(error, file_)));
  }
}

// Closing the database checkpoints it.
SaveFile::~SaveFile() {
  if (!Commit()) Log::Error("The last changes could not be saved to {}", file_.string());
}

void SaveFile::LetWritesFailAtTheSizeLimit() {
  // A write beyond the process's limit of file size would end the game by this signal. Ignored, it fails
  // with EFBIG, which is reported and tried again like any failed write.
  std::signal(SIGXFSZ, SIG_IGN);
}

SaveFile& SaveFile::Provide(const fs::path& file) {
  const auto shared = std::make_shared<SaveFile>(file);
  Runtime::Provide<Preferences>(shared);
  SaveFile* save = shared.get();
  Runtime::At(Phase::Commit).Connect(save, &SaveFile::Commit);
  Runtime::Current().pauseChanged.Connect(save, [save](bool paused) { save->checkpointDue_ |= paused; });
  Scenes::Current().switched.Connect(save, [save] { save->checkpointDue_ = true; });
  return *save;
}

void SaveFile::Open() {
  // A folder that cannot be looked into is reported by opening.
  std::error_code ignored;
  logFound_ = fs::exists(LogFile(file_), ignored);
  // Before SQLite reads the log, which it then takes for whole.
  const LogDamage damage = DamageOf(LogFile(file_));
  if (const auto operation = LaterFormat(file_)) {
    throw SaveError(
        fmt::format("the save file {} is of a file format that this game cannot {}; it is left as it is",
                    file_.string(), *operation));
  }
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(fs::absolute(file_).c_str(), &database);
  database_.reset(database);
  if (opened != SQLITE_OK) throw SqliteError(database);
  // SQLite opens a file that it may not write for reading. Its log could then not be read either, and the
  // first read would fail with an error that says nothing of the cause.
  if (sqlite3_db_readonly(database, "main") == 1) {
    throw SqliteError(SQLITE_READONLY, "it opens for reading only", WhyReadOnly(database, file_));
  }

  // Until the file has proved to be a sound save, closing it must not copy its log into it. The exclusive
  // lock keeps a second game out, and ends with the process however that ends. In WAL mode it is taken at the
  // first read, and the log's index then stays in memory rather than in a -shm file beside the save.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Execute(database, "PRAGMA locking_mode=EXCLUSIVE");
  CheckStructure(database);
  const Contents contents = ContentsOf(database);
  if (contents == Contents::Foreign || contents == Contents::NewerSave) {
    LeaveUntouched();
    throw SaveError(
        contents == Contents::Foreign
            ? fmt::format("{} is not a save file of this game; it is left as it is", file_.string())
            : fmt::format("the save file {} is of a newer version of the game; it is left as it is",
                          file_.string()));
  }
  values_.clear();
  if (contents == Contents::Save) {
    for (Statement rows(database, "SELECT key, value FROM prefs"); rows.NextRow();) {
      // The index holds a text apart from the same bytes as a blob, and lets keys be null. Either would be
      // read as a text, and a write under that key would then add a second row.
      if (!rows.IsText(0)) throw SqliteError(SQLITE_CORRUPT, "a key is no text");
      if (!values_.emplace(rows.Text(0), rows.Value(1)).second) {
        throw SqliteError(SQLITE_CORRUPT, fmt::format("the key {} is stored twice", rows.Text(0)));
      }
    }
  }

  // The file has proved to be a save, and nothing has been written to it: the first write would follow the
  // commits that can be read, and so part the log from what it held.
  if (!damage.reason.empty()) {
    LeaveUntouched();
    SetAsideLog(damage.readable, damage.reason);
    if (!DamageOf(LogFile(file_)).reason.empty()) {
      throw SaveError(
          fmt::format("cannot set aside the log of the save file {}, whose last commits cannot be "
                      "read: it has changed meanwhile",
                      file_.string()));
    }
    Open();
    return;
  }
  ReadWhatIsUnread();
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Execute(database, kLogSettings);
  // Setting the version is a write even where it is set already, so that a read-only file is found out now
  // rather than at the first purchase.
  MakingRoom([&] {
    Execute(database, contents == Contents::Nothing
                          ? fmt::format("BEGIN; {}; PRAGMA user_version={}; COMMIT", kPrefsTable, kVersion)
                          : fmt::format("PRAGMA user_version={}", kVersion));
  });
}

void SaveFile::GiveBackFreePages() {
  const auto pages = [&](const char* sql) {
    Statement count(database_.get(), sql);
    count.NextRow();
    return count.Integer(0);
  };
  const int64_t free = pages("PRAGMA freelist_count");
  if (free < kFreePagesWorthGivingBack || free * 4 < pages("PRAGMA page_count")) return;
  try {
    // The file is written anew into the log, and cut to its new length when the log is copied in.
    Execute(database_.get(), "VACUUM");
    Checkpoint();
  } catch (const SqliteError& error) {
    // It stays as large as it was, which costs nothing but the room.
    Log::Warning("Cannot give back the {} free pages of {}: {}", free, file_.string(),
                 PlainReason(error, file_));
  }
}

void SaveFile::ReadWhatIsUnread() {
  const auto record = values_.find(kSetAsideKey);
  if (record == values_.end()) return;
  try {
    const auto* text = std::get_if<std::string>(&record->second);
    if (!text) throw DataError(fmt::format("{}: expected a text", kSetAsideKey));
    ReadSetAsideRecord(*text);
    // It is kept apart from the values, and written anew from the parts.
    values_.erase(record);
  } catch (const DataError& error) {
    // What it named is kept under its own name; its words are kept as those of any damaged record.
    Log::Warning(
        "The list of the set-aside parts that the player has yet to be told of cannot be read, and "
        "is kept as {}: {}",
        SetAsideValue(kSetAsideKey), error.what());
  }
}

void SaveFile::LeaveUntouched() {
  database_.reset();
  // SQLite opens the log of a file in that mode, and so creates an empty one where there was none.
  if (!logFound_) {
    std::error_code ignored;
    fs::remove(LogFile(file_), ignored);
  }
}

void SaveFile::SetAside(std::string_view reason) {
  LeaveUntouched();
  // A log left beside the new file would be replayed into it.
  BeginSetAside({.log = logFound_ && Exists(LogFile(file_)), .file = Exists(file_)}, reason);
}

void SaveFile::SetAsideLog(uintmax_t kept, std::string_view reason) {
  BeginSetAside({.log = true, .file = true, .copies = true, .kept = kept}, reason);
}

void SaveFile::BeginSetAside(Moves moves, std::string_view reason) {
  // The file and its log keep their pairing under the new name, so it must be free for both.
  moves.ending = ".damaged";
  for (int copy = 2; Exists(file_.string() + moves.ending) || Exists(LogFile(file_.string() + moves.ending));
       ++copy) {
    moves.ending = fmt::format(".damaged-{}", copy);
  }
  if (moves.log) moves.logWas = IdentityOf(LogFile(file_));
  if (moves.file) moves.fileWas = IdentityOf(file_);
  // Written whole and to the disk before anything moves, so that a start after a kill at any moment finds
  // either the save as it was or the note. The first three lines are those that earlier versions read.
  std::string note = fmt::format("{}\n{}\n{}\n{}\n{}\n", moves.ending, moves.log ? "log" : "",
                                 moves.file ? "file" : "", moves.logWas, moves.fileWas);
  if (moves.copies) note += fmt::format("copies {}\n", moves.kept);
  if (const std::error_code error = WriteDurably(NoteFile(file_), note)) {
    throw SaveError(
        fmt::format("cannot set aside the unreadable save file {}: {}", file_.string(), error.message()));
  }
  FinishSetAside(moves, reason);
}

void SaveFile::FinishSetAside(const Moves& moves, std::string_view reason) {
  const fs::path aside = file_.string() + moves.ending;
  const fs::path draft = file_.string() + ".copying";
  // The log goes first, so that the file, were it left, would not replay the log into itself. A copy that is
  // there already was made before a kill; whatever is at the save's name then may be a later save. Only the
  // very file that the note was written for is moved: the player may have put another one in its place.
  const auto make = [&](bool planned, const std::string& was, const fs::path& from, const fs::path& to) {
    if (!planned || Exists(to) || !Exists(from)) return;
    if (was.empty() || IdentityOf(from) != was) {
      Log::Warning("{} is no longer the file that was to be set aside, and is left as it is", from.string());
      return;
    }
    if (const std::error_code error =
            moves.copies ? CopyDurably(from, to, draft) : MoveWithoutReplacing(from, to)) {
      throw SaveError(
          fmt::format("cannot set aside the unreadable save file {}: {}", from.string(), error.message()));
    }
  };
  // A copy is whole once it has its name. A moved file is still what it was.
  const auto made = [&](bool planned, const std::string& was, const fs::path& to) {
    return planned && Exists(to) && (moves.copies || was.empty() || IdentityOf(to) == was);
  };
  make(moves.log, moves.logWas, LogFile(file_), LogFile(aside));
  make(moves.file, moves.fileWas, file_, aside);
  SyncFolder(file_.parent_path());
  if (moves.copies && made(moves.log, moves.logWas, LogFile(aside)) &&
      made(moves.file, moves.fileWas, aside) && IdentityOf(LogFile(file_)) == moves.logWas) {
    // Frames that follow the commits that can be read would be taken for damage again, once a commit has
    // been written after those.
    if (truncate(LogFile(file_).c_str(), static_cast<off_t>(moves.kept)) != 0) {
      throw SaveError(fmt::format("cannot set aside the unreadable log {}: {}", LogFile(file_).string(),
                                  std::strerror(errno)));
    }
    if (const int log = open(LogFile(file_).c_str(), O_WRONLY | O_CLOEXEC); log >= 0) {
      fsync(log);
      close(log);
    }
  }

  std::string copy;
  if (made(moves.file, moves.fileWas, aside)) {
    copy = aside.string();
  } else if (!moves.copies && made(moves.log, moves.logWas, LogFile(aside))) {
    copy = LogFile(aside).string();
  } else {
    Log::Warning("The note {} names no copy that is there, and is removed", NoteFile(file_).string());
    std::error_code ignored;
    fs::remove(NoteFile(file_), ignored);
    return;
  }
  if (moves.copies) {
    Log::Warning(
        "The last commits in the log of the save file cannot be read ({}); the file and its log were "
        "copied as {}",
        reason, copy);
  } else {
    Log::Warning("The save file cannot be read ({}) and was set aside as {}", reason, copy);
  }
  NoteSetAside({moves.copies ? std::string(SetAsidePart::kRecentCommits) : "", copy});
  noteDone_ = true;
}

void SaveFile::FinishInterruptedSetAside() {
  const fs::path note = NoteFile(file_);
  // A draft that a kill left was never the note, nor a copy.
  std::error_code ignored;
  fs::remove(note.string() + ".new", ignored);
  fs::remove(file_.string() + ".copying", ignored);
  // Far longer than any note that this game writes.
  constexpr uintmax_t kLongestNote = 4096;
  std::string text;
  try {
    text = ReadWholeFile(note, kLongestNote);
  } catch (const FileError& error) {
    if (error.IsMissing()) return;
    Log::Warning("The note of a set-aside cannot be read ({}), and is removed", error.what());
    fs::remove(note, ignored);
    return;
  }
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  lines.resize(std::max<size_t>(lines.size(), 6));
  Moves moves{.ending = lines[0],
              .log = lines[1] == "log",
              .file = lines[2] == "file",
              .logWas = lines[3],
              .fileWas = lines[4]};
  if (lines[5].starts_with("copies ")) {
    moves.copies = true;
    moves.kept = std::strtoumax(lines[5].c_str() + 7, nullptr, 10);
  }
  // Only a note that this game wrote names a copy beside the save.
  if (std::ranges::count(text, '\n') < 3 || !moves.ending.starts_with(".damaged") ||
      moves.ending.find('/') != std::string::npos) {
    Log::Warning("The note {} names no copy of the save, and is removed", note.string());
    fs::remove(note, ignored);
    return;
  }
  FinishSetAside(moves, "the game ended while it set the save aside");
}

bool SaveFile::Commit() {
  // After a failure there may be nothing to write, or changes that write no page, such as the deletion of a
  // key that never reached the disk; but the problem ends only with a write.
  return Write(/*probe=*/Problem() != SaveProblem::None);
}

SaveProblem SaveFile::ProblemNow() {
  Write(/*probe=*/true, kSynced);
  return Problem();
}

bool SaveFile::Write(bool probe, bool synced) {
  try {
    const SyncedCommits sync(database_.get(), synced);
    MakingRoom([&] {
      if (!changed_.empty()) WriteChanges();
      if (probe) WriteNothing();
    });
  } catch (const SqliteError& error) {
    if (Problem() == SaveProblem::None) {
      Log::Error("Cannot save to {}: {}. Trying again.", file_.string(), PlainReason(error, file_));
    }
    SetProblem(ProblemOf(error));
    return false;
  }
  Saved();
  if (std::exchange(checkpointDue_, false)) Checkpoint();
  return true;
}

void SaveFile::MakingRoom(const std::function<void()>& write) {
  const auto attempt = [&] {
    try {
      write();
    } catch (const SqliteError&) {
      // SQLite has rolled some failures back by itself, and then refuses this.
      sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  };
  try {
    attempt();
  } catch (const SqliteError& error) {
    // The log grows for as long as nothing copies it into the file; a write that fails for room is where
    // that ends.
    if (!IsForRoom(ProblemOf(error)) || !Checkpoint()) throw;
    attempt();
  }
}

bool SaveFile::MakeRoom() {
  if (!Write(/*probe=*/changed_.empty(), kSynced)) return false;
  // After the checkpoint the next commit is written from the log's start, over room that the disk has given
  // to the log already.
  bool held = Checkpoint();
  if (const std::string failure = held ? ExtendLog(kHeldRoom) : ""; !failure.empty()) {
    Log::Warning("Cannot keep {} bytes of room in the log of {}: {}", kHeldRoom, file_.string(), failure);
    held = false;
  }
  // Whether the disk still takes a small write tells a full disk from a nearly full one.
  if (!held) ProblemNow();
  return held;
}

std::string SaveFile::ExtendLog(int64_t bytes) {
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
      !log || !log->pMethods) {
    return "the log is not open";
  }
  sqlite3_int64 size = 0;
  if (log->pMethods->xFileSize(log, &size) != SQLITE_OK) return "its size cannot be read";
  // Bytes past the last commit are never taken for frames, since each frame carries the salt of the log's
  // header. The log is written in place from its start after a checkpoint, over blocks that a file system
  // such as tmpfs or ext4 gives for good when they are first written.
  static constexpr int kChunk = 64 * 1024;
  static const std::vector<char> kZeros(kChunk, 0);
  for (; size < bytes; size += kChunk) {
    const int length = static_cast<int>(std::min<sqlite3_int64>(kChunk, bytes - size));
    if (log->pMethods->xWrite(log, kZeros.data(), length, size) != SQLITE_OK) {
      const int error = LastSystemError(database_.get());
      return error == 0 ? "a write failed" : std::strerror(error);
    }
  }
  return {};
}

void SaveFile::Saved() {
  if (Problem() != SaveProblem::None) Log::Info("Saving works again.");
  SetProblem(SaveProblem::None);
  // What the note told is in the file now, with the parts that the player has yet to be told of.
  if (std::exchange(noteDone_, false)) {
    std::error_code ignored;
    fs::remove(NoteFile(file_), ignored);
  }
}

void SaveFile::WriteNothing() {
  // Setting the version writes its page anew, even to the same value: the log grows by a page, or reuses one
  // after a checkpoint, as the next commit would.
  Execute(database_.get(), fmt::format("PRAGMA user_version={}", kVersion));
}

bool SaveFile::Checkpoint() {
  try {
    // Its row tells whether a reader kept it from finishing, how many pages the log holds and how many of
    // them reached the file: only all of them let the log start again.
    Statement checkpoint(database_.get(), "PRAGMA wal_checkpoint(RESTART)");
    checkpoint.NextRow();
    const bool busy = checkpoint.Integer(0) != 0;
    const int64_t pages = checkpoint.Integer(1), copied = checkpoint.Integer(2);
    if (!busy && pages == copied) {
      checkpointFailed_ = false;
      return true;
    }
    if (!std::exchange(checkpointFailed_, true)) {
      Log::Warning("Cannot copy the log into {}: {} of its {} pages were copied{}", file_.string(), copied,
                   pages, busy ? ", and the file is in use" : "");
    }
  } catch (const SqliteError& error) {
    // Nothing is lost: the commits stay in the log, which the next checkpoint or start copies in.
    if (!std::exchange(checkpointFailed_, true)) {
      Log::Warning("Cannot copy the log into {}: {}", file_.string(), PlainReason(error, file_));
    }
  }
  return false;
}

void SaveFile::WriteChanges() {
  sqlite3* database = database_.get();
  Statement write(database, "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
  Statement remove(database, "DELETE FROM prefs WHERE key = ?");
  Execute(database, "BEGIN");
  for (const std::string& key : changed_) {
    if (key == kSetAsideKey) {
      if (SetAsideParts().empty()) {
        remove.Run(key);
      } else {
        write.Run(key, SetAsideRecord());
      }
    } else if (const auto entry = values_.find(key); entry != values_.end()) {
      std::visit([&](const auto& value) { write.Run(key, value); }, entry->second);
    } else {
      remove.Run(key);
    }
  }
  Execute(database, "COMMIT");
  changed_.clear();
}

}  // namespace mergehold
