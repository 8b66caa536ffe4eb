// What a store that must outlive a kill or a loss of power asks of the file system: a file's real place, a
// write that is whole or absent, a move that replaces nothing, and a lock on a folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace mergehold {

/// Whether there is anything at `path`, a dangling link included.
bool Exists(const std::filesystem::path& path);

/// The file that `file` names, its links followed, also to a target that does not exist yet.
std::filesystem::path RealPlace(const std::filesystem::path& file);

/// Makes the folder and those above it that are missing. On a failure, `unmade` is the one that could not be
/// made. Whatever is there already is left to whoever opens a file in it, which then says what is wrong.
std::error_code MakeFolders(const std::filesystem::path& folder, std::filesystem::path& unmade);

/// Writes the folder's list of names to the disk, so that a rename in it outlives a loss of power.
void SyncFolder(const std::filesystem::path& folder);

/// Writes `text` as the file, whole and to the disk, or leaves nothing new.
std::error_code WriteDurably(const std::filesystem::path& file, std::string_view text);

/// What tells the file at `path` apart from any other, also from a copy of it, and from itself once its bytes
/// change; a rename keeps it. Empty where nothing is there. A link is not followed.
std::string IdentityOf(const std::filesystem::path& path);

/// Copies `from` to `to` whole and to the disk, through `draft`, or leaves nothing new; it fails rather than
/// replace anything at `to`.
std::error_code CopyDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::filesystem::path& draft);

/// Moves `from` to `to`, and fails rather than replace anything at `to`.
std::error_code MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// Keeps every other holder out of the folder while it lives. It ends with the process however that ends.
class FolderLock {
 public:
  /// Waits for the lock. A folder that cannot be opened is not locked: whatever is to be done in it will
  /// fail and say why.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace mergehold
