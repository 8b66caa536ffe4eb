#include "engine/render/texture_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <span>

#include <fmt/core.h>

// A file is 32-bit words in this machine's byte order: the width, the height, and then for each strip of rows
// its number of words and its packets. A packet is a count of pixels followed by those pixels or, with
// `kRepeat` set in the count, by the one that they all are.

namespace mergehold {
namespace {

using Word = uint32_t;

constexpr Word kRepeat = Word{1} << 31;
constexpr ptrdiff_t kShortestRun = 4;
constexpr Word kLongestSide = 16384;
constexpr int kStripRows = 32;

std::string FileOf(const std::string& stem, size_t level) {
  return fmt::format("{}.{}.texture", stem, level);
}

void EncodeStrip(std::span<const Bitmap::Pixel> pixels, std::vector<Word>& words) {
  const size_t lengthAt = words.size();
  words.push_back(0);
  size_t openPacket = 0;  // Where the count of the packet of mixed pixels stands; 0 after a run.
  for (auto pixel = pixels.begin(); pixel != pixels.end();) {
    const auto runEnd = std::find_if(pixel, pixels.end(), [&](const auto& other) { return other != *pixel; });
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
  words[lengthAt] = static_cast<Word>(words.size() - lengthAt - 1);
}

/// False unless the packets fill `pixels` exactly.
bool DecodeStrip(std::span<const Word> packets, std::span<Bitmap::Pixel> pixels) {
  while (!packets.empty()) {
    const bool repeats = packets[0] & kRepeat;
    const size_t count = packets[0] & ~kRepeat, stored = repeats ? 1 : count;
    if (count == 0 || count > pixels.size() || stored >= packets.size()) return false;
    if (repeats) {
      std::fill_n(pixels.begin(), count, std::bit_cast<Bitmap::Pixel>(packets[1]));
    } else {
      std::memcpy(pixels.data(), &packets[1], count * sizeof(Word));
    }
    pixels = pixels.subspan(count);
    packets = packets.subspan(1 + stored);
  }
  return pixels.empty();
}

}  // namespace

void WriteTextureLevels(Bitmap bitmap, const std::string& stem) {
  for (size_t level = 0; level < kTextureLevels; ++level, bitmap = bitmap.Halved()) {
    std::vector<Word> words{static_cast<Word>(bitmap.width), static_cast<Word>(bitmap.height)};
    for (int top = 0; top < bitmap.height; top += kStripRows) {
      const size_t rows = std::min(kStripRows, bitmap.height - top);
      EncodeStrip({&bitmap.At(0, top), rows * bitmap.width}, words);
    }
    std::ofstream file(FileOf(stem, level), std::ios::binary);
    file.write(reinterpret_cast<const char*>(words.data()), std::ssize(std::as_bytes(std::span(words))));
    if (!file.flush()) throw std::runtime_error("cannot write the texture " + FileOf(stem, level));
  }
}

void ReadTextureLevel(const std::string& stem, size_t level,
                      const std::function<void(const Bitmap&, int, int)>& take) {
  std::ifstream file(FileOf(stem, level), std::ios::binary);
  const auto check = [&](bool sound) {
    if (!sound) throw std::runtime_error("cannot read the texture " + FileOf(stem, level));
  };
  std::vector<Word> words;
  const auto read = [&](size_t count) {
    words.resize(count);
    check(!file.read(reinterpret_cast<char*>(words.data()), std::ssize(std::as_bytes(std::span(words))))
               .fail());
  };

  read(2);
  check(words[0] <= kLongestSide && words[1] <= kLongestSide);
  const int width = static_cast<int>(words[0]), height = static_cast<int>(words[1]);
  Bitmap strip(width, kStripRows);
  for (int top = 0; top < height; top += kStripRows) {
    if (height - top < kStripRows) strip = Bitmap(width, height - top);
    read(1);
    check(words[0] <= 2 * strip.pixels.size());
    read(words[0]);
    check(DecodeStrip(words, strip.pixels));
    take(strip, top, height);
  }
}

}  // namespace mergehold
