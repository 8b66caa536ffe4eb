// The preference store: strings and whole numbers by key.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/signal.h"

namespace mergehold {

/// Why what is written does not reach the disk. While there is one, every write waits in memory for the next
/// try, and is lost if the game ends first.
enum class SaveProblem {
  None,
  DiskFull,
  FileTooLarge,  ///< The file has reached the largest size that the system allows a file, or this process.
  NotPermitted,  ///< The file or its folder may not be written.
  DiskFault,     ///< Any other failure of the disk or of the file.
};

/// A part of the save that could not be read at start. Its bytes were kept aside, and play goes on with that
/// part afresh.
struct SetAsidePart {
  /// The record's key in the store, or empty when the whole file was set aside.
  std::string key;
  /// Where the old bytes are kept: a key of the store for a record, a file's name for the whole save. Empty
  /// for a record that held no bytes to keep.
  std::string copy;

  /// The key of the part that stands for the last commits of the file's log, which could not be read while
  /// those before them could. Its copy is that of the file, beside which the log's copy is kept.
  static constexpr std::string_view kRecentCommits = "-wal";

  bool operator==(const SetAsidePart&) const = default;
};

/// By itself it keeps its values in memory only. The game provides a `SaveFile`, which commits all writes of
/// one step together.
class Preferences {
 public:
  using Value = std::variant<int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  virtual ~Preferences() = default;

  bool Has(std::string_view key) const { return values_.contains(key); }
  /// A key that is missing, or holds the other kind of value, reads as `fallback`.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  const Values& All() const { return values_; }

  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  /// `SaveProblem::None` while every write reaches the disk.
  SaveProblem Problem() const { return problem_; }
  /// What keeps a write from reaching the disk now, asked before an action that cannot be taken back. A file
  /// commits the step's changes so far, or a page of its own where there are none, so that a disk that filled
  /// after the last commit is found before the action rather than after it. What it commits is on the disk
  /// when it answers `None`, for whatever outside the game then relies on it. A failure becomes `Problem()`,
  /// and a success ends one.
  virtual SaveProblem ProblemNow() { return problem_; }
  /// Sets `key` to `value` and commits it to the disk now, with the step's changes so far, as a record that
  /// something outside the game goes by. False when that commit fails: the key keeps its old value, which the
  /// step's commit writes again, since a commit whose sync failed may be on the disk all the same.
  bool Keep(std::string_view key, std::string value);
  /// Keeps a small record of an action that cannot be taken back, before the action, once a file has copied
  /// its log into itself and kept room in the log, so that the commit of what the action brings, written from
  /// the log's start, is sure to fit. The record's commit comes last, so that the answer tells whether it is
  /// on the disk. False when any of that fails, and `Problem()` is then `None` where smaller writes still
  /// reach the disk, which is then nearly full.
  bool Hold(std::string_view key, std::string value) { return MakeRoom() && Keep(key, std::move(value)); }
  /// Raised when the problem changes, also when it ends.
  Signal<SaveProblem> problemChanged;

  /// What has been set aside and not yet closed by the player, in order, each part once. A save file keeps
  /// it for the next start, so that a game that ends before the player has read it tells of it again.
  const std::vector<SetAsidePart>& SetAsideParts() const { return setAside_; }
  /// Records a part that was set aside, for the player to be told. Raises `partSetAside` when it is new.
  void NoteSetAside(SetAsidePart part);
  /// Moves the value under `key`, which cannot be read, to the first free key of "KEY_DAMAGED_1",
  /// "KEY_DAMAGED_2"… and notes the part; answers that key. An empty text holds nothing to keep: it is only
  /// removed, and the answer is empty. The key is then free, so that the next start begins that part afresh
  /// without a word, as this one does once the player is told. Copy and removal commit together. A save of
  /// an earlier version may hold the copy already, since it left the damaged value in place.
  std::string SetAsideValue(std::string_view key);
  /// The player has read of every part set aside so far: none is told of again.
  void ClearSetAsideParts();
  Signal<SetAsidePart> partSetAside;

  /// The key under which a save file keeps `SetAsideParts()`, apart from the values.
  static constexpr std::string_view kSetAsideKey = "SET_ASIDE_UNREAD";

 protected:
  /// The key has been given another value, or deleted; `kSetAsideKey` for a change of `SetAsideParts()`.
  virtual void OnChanged(const std::string& /*key*/) {}
  /// Commits the step's changes to the disk and makes the room of `Hold` for the commits that follow. True
  /// when both are done.
  virtual bool MakeRoom() { return ProblemNow() == SaveProblem::None; }
  /// Commits the step's changes to the disk now, and nothing more: true when they are there.
  virtual bool CommitNow() { return problem_ == SaveProblem::None; }
  void SetProblem(SaveProblem problem);

  /// `SetAsideParts()` as the text of its record, and back. Reading adds the parts that are not yet known,
  /// without raising `partSetAside`, and throws `DataError` for a text that no record of this game holds.
  std::string SetAsideRecord() const;
  void ReadSetAsideRecord(std::string_view record);

  Values values_;

 private:
  SaveProblem problem_ = SaveProblem::None;
  std::vector<SetAsidePart> setAside_;
};

inline Preferences& Prefs() { return Runtime::Get<Preferences>(); }

}  // namespace mergehold
