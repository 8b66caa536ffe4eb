// A real file system of a few hundred kilobytes, for tests of a disk that fills up.
#pragma once

#include <filesystem>
#include <string>

#include "playtest/temporary_folder.h"

namespace mergehold {

/// A tmpfs mounted on a fresh folder, seen only by the calling thread, which gets a mount namespace of its
/// own. Mounting takes root; `Reason()` says why there is none otherwise, for the test to skip.
class SmallDisk {
 public:
  explicit SmallDisk(size_t kilobytes);
  /// A file system of that type, mounted with those options: a tmpfs without a size, or a ramfs, has none,
  /// and reports no room at all.
  SmallDisk(const char* type, const std::string& options);
  /// An ext4 file system of that size, made in an image file and mounted through a loop device, as a
  /// player's disk is: it gives room by blocks of a kilobyte and keeps a journal of its own.
  struct Ext4 {};
  SmallDisk(Ext4, size_t kilobytes);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  /// Empty once mounted.
  const std::string& Reason() const { return reason_; }
  const std::filesystem::path& Path() const { return folder_.Path(); }

  /// Takes all the room that is left but `kilobytes`, with a file of its own.
  void Fill(size_t kilobytes = 0);
  /// Gives that room back.
  void Free();

 private:
  /// Whether a mount namespace of its own is there, or why not.
  bool Unshare();

  TemporaryFolder images_;
  TemporaryFolder folder_;
  std::string reason_;
};

}  // namespace mergehold
