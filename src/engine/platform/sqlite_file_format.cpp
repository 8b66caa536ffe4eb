#include "engine/platform/sqlite_file_format.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mergehold {
namespace {

namespace fs = std::filesystem;

uint32_t BigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Adds the words of `bytes`, a multiple of 8 long, to the running checksum of a log, as SQLite sums them: in
/// the byte order that the log's magic number names.
void AddToChecksum(bool bigEndian, const unsigned char* bytes, size_t size, uint32_t (&sum)[2]) {
  const auto word = [&](size_t at) {
    return bigEndian ? BigEndian(bytes + at)
                     : uint32_t{bytes[at + 3]} << 24 | uint32_t{bytes[at + 2]} << 16 |
                           uint32_t{bytes[at + 1]} << 8 | bytes[at];
  };
  for (size_t at = 0; at + 8 <= size; at += 8) {
    sum[0] += word(at) + sum[1];
    sum[1] += word(at + 4) + sum[0];
  }
}

}  // namespace

bool LogHoldsAnything(const fs::path& log) {
  // A log's header is 32 bytes long and begins with one of two magic numbers, which differ in the last bit.
  constexpr size_t kHeader = 32;
  constexpr uint32_t kMagic = 0x377f0682;
  std::error_code error;
  const uintmax_t size = fs::file_size(log, error);
  if (error || size == 0) return false;
  if (size != kHeader) return true;
  unsigned char magic[4] = {};
  std::ifstream(log, std::ios::binary).read(reinterpret_cast<char*>(magic), sizeof magic);
  return (BigEndian(magic) & ~1u) != kMagic;
}

LogDamage DamageOf(const fs::path& log) {
  // The header holds the magic number, the version, the page size, the count of checkpoints, two salts, and
  // the checksum of the 24 bytes before it. Each frame holds the page's number, the pages of the file after a
  // commit or 0 in a frame that ends none, the salts, and the checksum of all before it, with its own first 8
  // bytes and its page: the frame is read while its salts are those of the header and its checksum holds.
  constexpr size_t kHeader = 32, kFrameHeader = 24;
  constexpr uint32_t kMagic = 0x377f0682, kVersion = 3007000;
  const int descriptor = open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return {};
  const struct Closer {
    int descriptor;
    ~Closer() { close(descriptor); }
  } closer{descriptor};
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  const auto size = static_cast<uintmax_t>(status.st_size);
  const auto readAt = [&](uintmax_t at, unsigned char* bytes, size_t count) {
    for (size_t done = 0; done < count;) {
      const ssize_t read = pread(descriptor, bytes + done, count - done, static_cast<off_t>(at + done));
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) return false;
      done += static_cast<size_t>(read);
    }
    return true;
  };

  unsigned char header[kHeader];
  if (size <= kHeader) return {};
  if (!readAt(0, header, kHeader)) return {};
  // SQLite itself refuses a log of another version.
  if (BigEndian(header + 4) != kVersion && (BigEndian(header) & ~1u) == kMagic) return {};
  const uint32_t pageSize = BigEndian(header + 8);
  const bool bigEndian = (BigEndian(header) & 1) != 0;
  uint32_t sum[2] = {};
  AddToChecksum(bigEndian, header, kHeader - 8, sum);
  if ((BigEndian(header) & ~1u) != kMagic || pageSize < 512 || pageSize > 65536 ||
      (pageSize & (pageSize - 1)) != 0 || sum[0] != BigEndian(header + 24) ||
      sum[1] != BigEndian(header + 28)) {
    return {"the header of its log is damaged, so none of its commits can be read", 0};
  }

  LogDamage damage{.readable = kHeader};
  const uintmax_t frameSize = kFrameHeader + pageSize;
  std::vector<unsigned char> frame(frameSize);
  std::optional<uintmax_t> failed;  // The number of the first frame that fails, from 1.
  int commitsLost = 0;              // The ends of commits from that frame on.
  for (uintmax_t at = kHeader, number = 1; at + frameSize <= size; at += frameSize, ++number) {
    if (!readAt(at, frame.data(), frame.size())) return {};
    const bool salted = std::equal(frame.begin() + 8, frame.begin() + 16, header + 16);
    const bool commit = BigEndian(frame.data() + 4) != 0;
    if (!failed) {
      uint32_t next[2] = {sum[0], sum[1]};
      AddToChecksum(bigEndian, frame.data(), 8, next);
      AddToChecksum(bigEndian, frame.data() + kFrameHeader, pageSize, next);
      if (salted && BigEndian(frame.data()) != 0 && next[0] == BigEndian(frame.data() + 16) &&
          next[1] == BigEndian(frame.data() + 20)) {
        std::ranges::copy(next, sum);
        if (commit) damage.readable = at + frameSize;
        continue;
      }
      failed = number;
    }
    // Frames of an earlier round of the log, which has other salts, follow the last commit of this one.
    if (salted && commit && ++commitsLost == 2) {
      damage.reason =
          fmt::format("frame {} of its log is damaged, and the commits after it cannot be read", *failed);
      return damage;
    }
  }
  return {};
}

std::optional<std::string_view> LaterFormat(const fs::path& file) {
  // The header begins with this text; bytes 18 and 19 are the versions of the format needed to write and to
  // read the file, 1 or 2 so far, and bytes 44 to 47 that of the format of its tables, 1 to 4 so far.
  constexpr std::string_view kHeader("SQLite format 3\0", 16);
  unsigned char header[48] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  if (std::string_view(reinterpret_cast<const char*>(header), kHeader.size()) != kHeader) return std::nullopt;
  const uint32_t tables = BigEndian(header + 44);
  if (header[19] > 2 || tables > 4) return "read";
  if (header[18] > 2) return "write";
  return std::nullopt;
}

}  // namespace mergehold
