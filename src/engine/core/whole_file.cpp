#include "engine/core/whole_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mergehold {
namespace {

/// Closes the descriptor however the reading ends.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

FileError::FileError(const std::filesystem::path& file, int systemError, const std::string& why)
    : std::runtime_error(fmt::format("{}: {}", file.string(), why)), systemError_(systemError) {}

bool FileError::IsMissing() const { return systemError_ == ENOENT || systemError_ == ENOTDIR; }

std::string SizeInWords(uintmax_t bytes) {
  constexpr uintmax_t kMiB = uintmax_t{1} << 20, kKiB = uintmax_t{1} << 10;
  if (bytes % kMiB == 0) return fmt::format("{} MiB", bytes / kMiB);
  if (bytes % kKiB == 0) return fmt::format("{} KiB", bytes / kKiB);
  return fmt::format("{} bytes", bytes);
}

std::string ReadWholeFile(const std::filesystem::path& file, uintmax_t maxBytes) {
  const auto refuse = [&](int error, const std::string& why) { return FileError(file, error, why); };
  const auto refuseForErrno = [&] { return refuse(errno, std::strerror(errno)); };
  // Opening a named pipe would wait for a writer; without waiting, it opens and is refused below.
  const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.Get() < 0) throw refuseForErrno();
  // Of the open file, so that a symbolic link has been followed and the name cannot change in between.
  struct stat status {};
  if (fstat(in.Get(), &status) != 0) throw refuseForErrno();
  if (S_ISDIR(status.st_mode)) throw refuse(EISDIR, std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode)) throw refuse(0, "it is no regular file");
  if (static_cast<uintmax_t>(status.st_size) > maxBytes) {
    throw refuse(0, fmt::format("it is larger than {}", SizeInWords(maxBytes)));
  }
  // No more than the size, however the file changes meanwhile.
  std::string text(static_cast<size_t>(status.st_size), '\0');
  size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t count = read(in.Get(), text.data() + filled, text.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw refuseForErrno();
    if (count == 0) break;
    filled += static_cast<size_t>(count);
  }
  text.resize(filled);
  return text;
}

}  // namespace mergehold
