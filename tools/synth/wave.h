// Sampled sound, and its WAV file.
#pragma once

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44'100;

using Samples = std::vector<float>;
/// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

inline size_t ToSamples(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

/// Writes 16-bit PCM. The samples must lie from -1 to 1.
void WriteWave(const Stereo& sound, const std::filesystem::path& path);

}  // namespace synth
