/*
 * Builds the whole WAV file in memory, header first and then the interleaved samples, and writes
 * it out in one go.
 */
#include "wave.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr uint32_t kChannels = 2;
constexpr uint32_t kSampleBytes = 2;
constexpr uint32_t kFrameBytes = kChannels * kSampleBytes;
// "WAVE" takes 4 bytes, the format chunk 8 + 16 and the data chunk's head 8.
constexpr uint32_t kHeaderBytesAfterSize = 36;
constexpr uint32_t kFormatBytes = 16;
constexpr uint32_t kPcmFormat = 1;

// Shifting puts the low byte first whatever the host's byte order: 44100 in 4 bytes becomes 44 AC
// 00 00 in hex.
void PutLittleEndian(std::string& bytes, uint32_t value, uint32_t width) {
  for (uint32_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void WriteWave(const Stereo& sound, const std::filesystem::path& path) {
  const auto data_bytes = static_cast<uint32_t>(sound[0].size() * kFrameBytes);
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, kHeaderBytesAfterSize + data_bytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, kFormatBytes, 4);
  PutLittleEndian(bytes, kPcmFormat, 2);
  PutLittleEndian(bytes, kChannels, 2);
  PutLittleEndian(bytes, kSampleRate, 4);
  PutLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  PutLittleEndian(bytes, kFrameBytes, 2);
  PutLittleEndian(bytes, 8 * kSampleBytes, 2);
  bytes += "data";
  PutLittleEndian(bytes, data_bytes, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& channel : sound) {
      // The cast wraps negative values, so the low two bytes are their two's complement: -1
      // becomes -32767, stored as 01 80.
      PutLittleEndian(bytes, static_cast<uint32_t>(std::lround(channel[i] * INT16_MAX)), kSampleBytes);
    }
  }

  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so the check below also catches errors that show up only then.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
