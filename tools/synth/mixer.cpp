/*
 * Renders a score into two channels of samples. `Mix` makes buffers with room for the tail, and
 * `PlayTrack` adds every note to both channels and, by the instrument's share, to a mono feed for
 * the reverb. That feed must be complete before it is reverberated, once for each side. The tail
 * is folded back only after the reverb is in, and the peak is set last, since each earlier step
 * changes it.
 */
#include "mixer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "voice.h"

namespace synth {
namespace {

constexpr double kSoftLevel = 0.55;

// Delays in samples. They are primes, so that their echoes do not pile up into a pitch.
constexpr size_t kEchoDelays[] = {1301, 1531, 1759, 1973, 2213};
constexpr size_t kDiffusionDelays[] = {521, 179};
constexpr size_t kRightExtraDelay = 30;
constexpr float kEchoBrightness = 0.55f;
constexpr float kEchoLevel = 0.25f;
constexpr float kDiffusion = 0.6f;
/// Keeps dying echoes out of the denormal range, where arithmetic is very slow.
constexpr float kSilenceFloor = 1e-12f;

// Cuts off what would run past the end of `target`. `start` may not lie beyond that end, as the
// subtraction is unsigned.
void Add(const Samples& source, double gain, size_t start, Samples& target) {
  const auto level = static_cast<float>(gain);
  const float* from = source.data();
  float* to = target.data() + start;
  for (size_t i = 0, count = std::min(source.size(), target.size() - start); i < count; ++i) {
    to[i] += level * from[i];
  }
}

void PlayTrack(const Track& track, double step_seconds, Stereo& sound, Samples& to_reverb) {
  const Instrument& instrument = track.instrument;
  // Maps a pan of -1 to 1 onto 0 to a quarter turn. As cos² + sin² = 1, the power stays equal
  // wherever the sound sits; a pan of 0 gives each side about 0.707.
  const double angle = (instrument.pan + 1) * std::numbers::pi / 4;
  std::map<std::pair<int, int>, Samples> played;
  for (const Note& note : track.notes) {
    // Notes of one key and length share their samples within a track. Softness only scales the
    // level, so it is not part of the key.
    Samples& samples = played[{note.key, note.steps}];
    if (samples.empty()) samples = PlayNote(instrument, note.key, note.steps * step_seconds);
    const size_t start = ToSamples(note.start * step_seconds);
    const double level = note.soft ? kSoftLevel : 1;
    Add(samples, level * std::cos(angle), start, sound[0]);
    Add(samples, level * std::sin(angle), start, sound[1]);
    if (instrument.reverb > 0) Add(samples, level * instrument.reverb, start, to_reverb);
  }
}

/// Parallel echoes that fall by 60 dB in `seconds`, smeared by all-pass filters.
Samples Reverberate(const Samples& dry, double seconds, size_t extra_delay) {
  Samples wet(dry.size());
  for (const size_t delay : kEchoDelays) {
    Samples line(delay + extra_delay);
    // One trip round the line takes `line.size() / kSampleRate` seconds, and a factor of 0.001 is
    // -60 dB. A line of 0.05 s with `seconds` at 2 gives 0.001^0.025, about 0.84 a trip. `seconds`
    // must be above 0, which `Mix` checks.
    const auto feedback =
        static_cast<float>(std::pow(0.001, static_cast<double>(line.size()) / kSampleRate / seconds));
    float dulled = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i) {
      wet[i] += kEchoLevel * line[at];
      // A low-pass inside the loop, so high tones die away sooner than low ones.
      dulled += kEchoBrightness * (line[at] - dulled);
      line[at] = dry[i] + feedback * dulled + kSilenceFloor;
      if (++at == line.size()) at = 0;
    }
  }
  for (const size_t delay : kDiffusionDelays) {
    Samples line(delay + extra_delay);
    size_t at = 0;
    for (float& sample : wet) {
      // The same factor with opposite signs in these two lines is what leaves the level of each
      // frequency alone; change both or neither.
      const float fed = sample + kDiffusion * line[at];
      sample = line[at] - kDiffusion * fed;
      line[at] = fed;
      if (++at == line.size()) at = 0;
    }
  }
  return wet;
}

// A tail longer than the loop goes round several times: with a length of 4, sample 9 lands on
// sample 1. `length` may not be 0 when there is a tail.
void WrapTail(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void SetPeak(Stereo& sound, double decibels) {
  float peak = 0;
  for (const Samples& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  // Less than one step of a 16-bit sample counts as silence, which also keeps the division below
  // from meeting 0.
  if (peak < 1.0f / INT16_MAX) throw std::runtime_error("makes no sound");
  const float gain = static_cast<float>(std::pow(10, decibels / 20)) / peak;
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace

Stereo Mix(const Score& score) {
  double release = 0;
  for (const Track& track : score.tracks) release = std::max(release, track.instrument.release);
  const size_t length = ToSamples(score.steps * score.step_seconds);
  Samples to_reverb(length + ToSamples(release + score.reverb_seconds));
  Stereo sound = {to_reverb, to_reverb};

  for (const Track& track : score.tracks) PlayTrack(track, score.step_seconds, sound, to_reverb);
  if (score.reverb_seconds > 0) {
    Add(Reverberate(to_reverb, score.reverb_seconds, 0), 1, 0, sound[0]);
    // Longer delay lines on the right make its echoes fall at other moments than those on the
    // left.
    Add(Reverberate(to_reverb, score.reverb_seconds, kRightExtraDelay), 1, 0, sound[1]);
  }
  if (score.loop) {
    for (Samples& channel : sound) WrapTail(channel, length);
  }
  SetPeak(sound, score.peak_decibels);
  return sound;
}

}  // namespace synth
