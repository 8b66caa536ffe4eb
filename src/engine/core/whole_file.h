// Reading a file whole, when its name comes from someone else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mergehold {

/// A file that could not be read. The message is "FILE: why", in the system's words where it has them.
class FileError : public std::runtime_error {
 public:
  FileError(const std::filesystem::path& file, int systemError, const std::string& why);

  /// The errno that the system gave, or 0 for a refusal of this program's own.
  int SystemError() const { return systemError_; }
  /// Whether there is no file of that name, as opposed to one that cannot be read.
  bool IsMissing() const;

 private:
  int systemError_;
};

/// The bytes of a regular file of at most `maxBytes`. A named pipe, a device such as /dev/zero, a folder or a
/// larger file is refused before a byte is read, so that reading can neither wait for ever nor fill the
/// memory. Throws `FileError`.
std::string ReadWholeFile(const std::filesystem::path& file, uintmax_t maxBytes);

/// "16 MiB", as a bound is told.
std::string SizeInWords(uintmax_t bytes);

}  // namespace mergehold
