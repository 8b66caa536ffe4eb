#include "support/small_disk.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "support/shell.h"

namespace mergehold {
namespace {

constexpr const char* kFiller = "filler";

}  // namespace

SmallDisk::SmallDisk(size_t kilobytes) : SmallDisk("tmpfs", fmt::format("size={}k", kilobytes)) {}

bool SmallDisk::Unshare() {
  // Private, so that neither the mount nor a test that dies with it reaches the rest of the machine.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    reason_ = fmt::format("no mount namespace of its own: {}", std::strerror(errno));
    return false;
  }
  return true;
}

SmallDisk::SmallDisk(const char* type, const std::string& options) {
  if (!Unshare()) return;
  if (mount(type, Path().c_str(), type, 0, options.c_str()) != 0) {
    reason_ = fmt::format("cannot mount a {}: {}", type, std::strerror(errno));
  }
}

SmallDisk::SmallDisk(Ext4, size_t kilobytes) {
  if (!Unshare()) return;
  // The shell's programs run in this thread's mount namespace. No room is kept for root, who runs the tests.
  const std::filesystem::path image = images_.Path() / "ext4.img";
  const ShellResult made =
      RunShell(fmt::format("truncate -s {}k {} && mkfs.ext4 -q -F -m 0 {} && mount -o loop {} {} 2>&1",
                           kilobytes, Quoted(image), Quoted(image), Quoted(image), Quoted(Path())));
  if (made.exitCode != 0) reason_ = fmt::format("cannot mount an ext4 image: {}", made.output);
}

SmallDisk::~SmallDisk() {
  if (reason_.empty()) umount2(Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill(size_t kilobytes) {
  const int file = open((Path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (file < 0) throw std::system_error(errno, std::generic_category(), "the filler");
  const std::vector<char> block(4096, 'x');
  // Block by block, and then byte by byte into the last one.
  for (size_t amount = block.size(); amount > 0; amount /= 2) {
    while (write(file, block.data(), amount) == static_cast<ssize_t>(amount)) {
    }
  }
  // The room asked for is given back from the end.
  if (kilobytes > 0 &&
      ftruncate(file, lseek(file, 0, SEEK_END) - static_cast<off_t>(kilobytes * 1024)) != 0) {
    throw std::system_error(errno, std::generic_category(), "the filler");
  }
  close(file);
}

void SmallDisk::Free() { std::filesystem::remove(Path() / kFiller); }

}  // namespace mergehold
