// The preference store on disk: one SQLite file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace mergehold {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Holds the file for as long as it lives; nobody else can open it meanwhile.
class SaveFile final : public Preferences, public Tracked {
 public:
  /// Creates the file and its folder if need be, where a link leads. A file that is no database, or a damaged
  /// one, is set aside with its bytes as they were, and the game starts afresh; a set-aside that a kill
  /// interrupted is finished first. Throws `SaveError` when the file cannot be
  /// written or is in use, and for another program's database or a newer game's save, which it leaves as
  /// they are.
  explicit SaveFile(std::filesystem::path file);
  ~SaveFile() override;

  /// The most bytes that the save's companions add to its name: its log, the copies of a set-aside and
  /// their logs, the note of a set-aside and the note's draft. A name that leaves less room can be played
  /// but never set aside.
  static constexpr size_t kLongestCompanionEnding = 18;

  /// Opens `file` as the run's `Preferences`, committed at the end of each step and checkpointed on pause,
  /// scene change and quit, and whenever its log has grown to a bound that a small disk holds.
  static SaveFile& Provide(const std::filesystem::path& file);

  /// Lets a write beyond the process's limit of file size fail, to be reported and tried again, rather than
  /// end the process. Called once by each program that saves.
  static void LetWritesFailAtTheSizeLimit();

  /// Writes all changes as one transaction. One that fails for room copies the log into the file and tries
  /// once more, in the room that the log already has. After a failure, which is logged and kept as
  /// `Problem()`, they wait for the next call.
  bool Commit();

  SaveProblem ProblemNow() override;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void OnChanged(const std::string& key) override { changed_.insert(key); }
  /// A synced commit, a checkpoint that lets the log start again, and a log that is long enough.
  bool MakeRoom() override;
  bool CommitNow() override { return Write(/*probe=*/false, kSynced); }
  /// Reads everything and checks it before the first write.
  void Open();
  /// Shrinks a file that holds many pages that no record uses, where the disk has the room for it.
  void GiveBackFreePages();
  /// Reads the parts that the player has yet to be told of. A record that cannot be read is set aside as any
  /// other, and told of.
  void ReadWhatIsUnread();
  /// Closes the file without writing into it.
  void LeaveUntouched();
  /// What a set-aside moves, kept in a note beside the save until the player has been told of it, so that a
  /// start after a kill in between finishes it.
  struct Moves {
    std::string ending;  ///< Of the copy's name, such as ".damaged-2".
    bool log = false;
    bool file = false;
    /// What each file was when the note was written, as `IdentityOf` tells it, so that only that very file is
    /// moved. A note of an earlier version of the game has none, and only tells of the copies that are there.
    std::string logWas, fileWas;
    /// Whether the files are copied rather than moved, for a log whose last commits cannot be read. The log
    /// is then cut to its first `kept` bytes, which hold the commits that can.
    bool copies = false;
    uintmax_t kept = 0;
  };
  void SetAside(std::string_view reason);
  /// Keeps a copy of the file and of its log, which holds commits that cannot be read, and cuts the log to
  /// the first `kept` bytes, which SQLite then reads whole.
  void SetAsideLog(uintmax_t kept, std::string_view reason);
  /// Writes the note of the set-aside, with a free ending, and makes its moves.
  void BeginSetAside(Moves moves, std::string_view reason);
  /// Commits the changes, and then with `probe` a page of its own, which changes may not write; a failure
  /// becomes `Problem()`, and a success ends it. With `synced`, what is written is on the disk before it
  /// returns, as a commit must be that something outside the game relies on.
  bool Write(bool probe, bool synced = false);
  static constexpr bool kSynced = true;
  /// Ends the problem, if any, after a successful commit.
  void Saved();
  /// Makes the moves that are not yet made, and tells of the copy.
  void FinishSetAside(const Moves& moves, std::string_view reason);
  /// Finishes the set-aside that a kill interrupted, if any.
  void FinishInterruptedSetAside();
  void WriteChanges();
  /// A write that changes nothing, to learn whether the disk takes one. Throws as a commit would.
  void WriteNothing();
  /// Runs `write`, and once more after a checkpoint when it fails for room. Throws as a commit would.
  void MakingRoom(const std::function<void()>& write);
  /// Copies the log into the file, after which the next commit is written from the log's start. True when
  /// every page of the log reached the file.
  bool Checkpoint();
  /// Makes the log at least `bytes` long, each of its bytes written. What failed, or empty.
  std::string ExtendLog(int64_t bytes);

  /// Where the save really is, its links followed, since SQLite keeps its log beside that.
  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> database_;
  std::set<std::string> changed_;
  bool logFound_ = false;  ///< Whether SQLite's log was beside the file when it was opened.
  bool checkpointDue_ = false;
  /// Whether the last checkpoint failed, and was logged.
  bool checkpointFailed_ = false;
  /// Whether the note of a set-aside goes with the next commit, which holds what the player is to be told.
  bool noteDone_ = false;
};

}  // namespace mergehold
