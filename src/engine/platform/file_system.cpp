/*
 * Wraps POSIX calls so that a stored file changes in one step or not at all. WriteDurably and
 * CopyDurably share one order: fill a draft, fsync it, close it, move it to its final name, then
 * sync the folder holding that name. The first replaces the old file, while the second goes
 * through MoveWithoutReplacing and fails if the name is taken. Both remove the draft when a later
 * step fails.
 */
#include "engine/platform/file_system.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mergehold {

namespace fs = std::filesystem;

// The link itself is examined, not its target. A path that cannot be examined gives the type none
// and so reads as absent.
bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Follows the last name's links by hand, because weakly_canonical takes a dangling link for a
// missing name and would stop there.
fs::path RealPlace(const fs::path& file) {
  std::error_code error;
  fs::path place = fs::absolute(file, error);
  if (error) return file;
  // As many links as the system follows in one path.
  for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(place, error)); ++hop) {
    const fs::path target = fs::read_symlink(place, error);
    if (error) break;
    // A relative target counts from the link's folder: /a/s pointing to ../b/t gives /a/../b/t,
    // later tidied to /b/t. An absolute target replaces the whole path.
    place = place.parent_path() / target;
  }
  const fs::path real = fs::weakly_canonical(place, error);
  return error ? place : real;
}

std::error_code MakeFolders(const fs::path& folder, fs::path& unmade) {
  std::vector<fs::path> missing;
  std::error_code unknown;
  for (fs::path above = fs::absolute(folder, unknown).lexically_normal();
       above.has_relative_path() && fs::symlink_status(above, unknown).type() == fs::file_type::not_found;
       above = above.parent_path()) {
    // Deepest first, hence the reversed walk below: with only /a present, /a/b/c is listed before
    // /a/b but made after it.
    missing.push_back(above);
  }
  for (auto next = missing.rbegin(); next != missing.rend(); ++next) {
    // Another start may make it meanwhile.
    if (mkdir(next->c_str(), 0777) != 0 && errno != EEXIST) {
      unmade = *next;
      return {errno, std::system_category()};
    }
  }
  return {};
}

void SyncFolder(const fs::path& folder) {
  if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
}

std::error_code WriteDurably(const fs::path& file, std::string_view text) {
  // Beside the file, since rename works only within one file system. A draft left by a killed run
  // is truncated and reused.
  const fs::path draft = file.string() + ".new";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return {errno, std::system_category()};
  // Cleared so that a short write is not blamed on an older error.
  errno = 0;
  const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                       fsync(descriptor) == 0;
  // A short write sets no errno: the disk is full.
  std::error_code error;
  if (!written) error.assign(errno != 0 ? errno : ENOSPC, std::system_category());
  if (close(descriptor) != 0 && !error) error.assign(errno, std::system_category());
  // Comes after the fsync, so the name never leads to bytes that are not on the disk yet. A link
  // at `file` would itself be replaced, not its target.
  if (!error && rename(draft.c_str(), file.c_str()) != 0) error.assign(errno, std::system_category());
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  SyncFolder(file.parent_path());
  return {};
}

std::string IdentityOf(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return {};
  // Device and inode differ for a copy; size and modification time show changed bytes. Nanoseconds
  // are padded to nine digits, so 12 s and 5 ns reads 12.000000005, not 12.5.
  return fmt::format("{} {} {} {}.{:09}", status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec);
}

std::error_code CopyDurably(const fs::path& from, const fs::path& to, const fs::path& draft) {
  // O_NONBLOCK keeps the open from waiting for a writer if `from` is a named pipe.
  const int in = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return {errno, std::system_category()};
  // The copy may be read by those who may read the file, and by no one else.
  struct stat status {};
  const int out =
      fstat(in, &status) != 0 ? -1 : open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // Sets the exact bits, which open would have cut by the umask: a 0640 source gives a 0600 draft,
  // then 0640.
  if (out >= 0) fchmod(out, status.st_mode & 0777);
  if (out < 0) {
    // Taken before close, which may overwrite errno.
    const std::error_code error(errno, std::system_category());
    close(in);
    return error;
  }
  std::error_code error;
  std::vector<char> block(1 << 16);
  for (;;) {
    const ssize_t count = read(in, block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count < 0) error.assign(errno, std::system_category());
      break;
    }
    errno = 0;
    if (write(out, block.data(), static_cast<size_t>(count)) != count) {
      // A short write sets no errno: the disk is full.
      error.assign(errno != 0 ? errno : ENOSPC, std::system_category());
      break;
    }
  }
  if (!error && fsync(out) != 0) error.assign(errno, std::system_category());
  if (close(out) != 0 && !error) error.assign(errno, std::system_category());
  close(in);
  if (!error) error = MoveWithoutReplacing(draft, to);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  SyncFolder(to.parent_path());
  return {};
}

std::error_code MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  // The kernel checks and renames in one step, so no file can appear at `to` in between.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  // Some file systems know no such rename; a second name and the loss of the first do the same.
  if (errno != EINVAL && errno != ENOSYS) return {errno, std::system_category()};
  // link fails when `to` exists, which keeps the promise here too. For a moment the file has both
  // names.
  if (link(from.c_str(), to.c_str()) != 0 || unlink(from.c_str()) != 0)
    return {errno, std::system_category()};
  return {};
}

FolderLock::FolderLock(const fs::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // The lock belongs to this open descriptor, so a second FolderLock on the same folder waits even
  // within one process.
  if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
}

FolderLock::~FolderLock() {
  // Closing the only descriptor also releases the lock.
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace mergehold
