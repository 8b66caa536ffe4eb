#include "engine/render/texture_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

// A file is 32-bit words in this machine's byte order: the width, the height, and then packets. A packet is a
// count of pixels followed by those pixels or, with `kRepeat` set in the count, by the one that they all are.

namespace mergehold {
namespace {

using Word = uint32_t;

constexpr Word kRepeat = Word{1} << 31;
constexpr ptrdiff_t kShortestRun = 4;
constexpr Word kLongestSide = 16384;

std::string FileOf(const std::string& stem, size_t level) {
  return fmt::format("{}.{}.texture", stem, level);
}

std::vector<Word> Encode(const Bitmap& bitmap) {
  std::vector<Word> words{static_cast<Word>(bitmap.width), static_cast<Word>(bitmap.height)};
  size_t openPacket = 0;  // Where the count of the packet of mixed pixels stands; 0 after a run.
  for (auto pixel = bitmap.pixels.begin(), end = bitmap.pixels.end(); pixel != end;) {
    const auto runEnd = std::find_if(pixel, end, [&](const Bitmap::Pixel& other) { return other != *pixel; });
    if (runEnd - pixel >= kShortestRun) {
      words.insert(words.end(), {kRepeat | static_cast<Word>(runEnd - pixel), std::bit_cast<Word>(*pixel)});
      openPacket = 0;
      pixel = runEnd;
      continue;
    }
    if (openPacket == 0) {
      openPacket = words.size();
      words.push_back(0);
    }
    ++words[openPacket];
    words.push_back(std::bit_cast<Word>(*pixel++));
  }
  return words;
}

/// False when the words are not a whole picture.
bool Decode(const std::vector<Word>& words, Bitmap& bitmap) {
  if (words.size() < 2 || words[0] > kLongestSide || words[1] > kLongestSide) return false;
  bitmap = Bitmap(static_cast<int>(words[0]), static_cast<int>(words[1]));
  size_t done = 0;
  for (size_t next = 2; next < words.size();) {
    const bool repeats = words[next] & kRepeat;
    const size_t count = words[next++] & ~kRepeat, stored = repeats ? 1 : count;
    if (count == 0 || count > bitmap.pixels.size() - done || stored > words.size() - next) return false;
    if (repeats) {
      std::fill_n(&bitmap.pixels[done], count, std::bit_cast<Bitmap::Pixel>(words[next]));
    } else {
      std::memcpy(&bitmap.pixels[done], &words[next], count * sizeof(Word));
    }
    done += count;
    next += stored;
  }
  return done == bitmap.pixels.size();
}

}  // namespace

void WriteTextureLevels(Bitmap bitmap, const std::string& stem) {
  for (size_t level = 0; level < kTextureLevels; ++level, bitmap = bitmap.Halved()) {
    const std::vector<Word> words = Encode(bitmap);
    std::ofstream file(FileOf(stem, level), std::ios::binary);
    file.write(reinterpret_cast<const char*>(words.data()),
               static_cast<std::streamsize>(words.size() * sizeof(Word)));
    if (!file.flush()) throw std::runtime_error("cannot write the texture " + FileOf(stem, level));
  }
}

Bitmap ReadTextureLevel(const std::string& stem, size_t level) {
  const std::string path = FileOf(stem, level);
  std::vector<Word> words(std::filesystem::file_size(path) / sizeof(Word));
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(words.data()), static_cast<std::streamsize>(words.size() * sizeof(Word)));
  Bitmap bitmap;
  if (!file || !Decode(words, bitmap)) throw std::runtime_error("cannot read the texture " + path);
  return bitmap;
}

}  // namespace mergehold
