/*
 * Renders a note as a sum of sine partials and filtered noise under one envelope. For each sample
 * the pitch is found first, then the sound is summed and scaled, and last the phase moves on. The
 * phase and the noise filters carry over between samples, so these must be made in order.
 */
#include "voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kConcertKey = 69;
constexpr double kConcertHertz = 440;
/// A player lets the vibrato grow; at full depth from the start it sounds like a siren.
constexpr double kVibratoOnsetSeconds = 0.4;

/// White noise between two gentle filters. Its seed is fixed, so that every build gives the same file.
class BandNoise {
 public:
  BandNoise(double low_hertz, double high_hertz) : low_rate_(Rate(low_hertz)), high_rate_(Rate(high_hertz)) {}

  double Next() {
    const double white = 2 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
    // Two equal low-pass steps soften the top; the slower `rumble_` follows what lies below the
    // band and is taken away.
    once_ += high_rate_ * (white - once_);
    twice_ += high_rate_ * (once_ - twice_);
    rumble_ += low_rate_ * (twice_ - rumble_);
    return twice_ - rumble_;
  }

 private:
  // The share of the gap a one-pole filter closes per sample: 1000 Hz gives about 0.13.
  static double Rate(double hertz) { return 1 - std::exp(-kTurn * hertz / kSampleRate); }

  std::minstd_rand random_;
  double low_rate_;
  double high_rate_;
  double once_ = 0;
  double twice_ = 0;
  double rumble_ = 0;
};

// Rises linearly, then decays towards `sustain`. `left` stays 1 until the key is let go, and its
// square eases the end: halfway through the release a quarter remains.
double Envelope(const Instrument& instrument, double time, double held_seconds) {
  const double rise = std::min(time / instrument.attack, 1.0);
  const double fall = std::exp(-std::max(time - instrument.attack, 0.0) / instrument.decay);
  const double left = std::clamp(1 - (time - held_seconds) / instrument.release, 0.0, 1.0);
  return rise * std::lerp(instrument.sustain, 1.0, fall) * left * left;
}

// Vibrato and bend count in semitones, like keys: with neither and no transposition, key 69 gives
// 440 Hz and key 81 gives 880.
double Hertz(const Instrument& instrument, int key, double time) {
  const double vibrato = instrument.vibrato_depth * std::min(time / kVibratoOnsetSeconds, 1.0) *
                         std::sin(kTurn * instrument.vibrato_hertz * time);
  const double bend = instrument.bend * std::exp(-time / instrument.bend_time);
  return kConcertHertz * std::exp2((key - kConcertKey + instrument.transpose + vibrato + bend) / 12);
}

}  // namespace

Samples PlayNote(const Instrument& instrument, int key, double held_seconds) {
  Samples samples(ToSamples(held_seconds + instrument.release));
  BandNoise noise(instrument.noise_low_hertz, instrument.noise_high_hertz);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double hertz = Hertz(instrument, key, time);
    double value = instrument.noise > 0 ? instrument.noise * noise.Next() : 0;
    for (const Partial& partial : instrument.partials) {
      if (2 * hertz * partial.ratio >= kSampleRate) continue;  // It would fold back as a false note.
      const double fade = partial.fade > 0 ? std::exp(-time / partial.fade) : 1;
      value += partial.level * fade * std::sin(phase * partial.ratio);
    }
    samples[i] = static_cast<float>(value * instrument.volume * Envelope(instrument, time, held_seconds));
    // Adding up small steps keeps the wave continuous while the pitch moves. The phase is not
    // wrapped at a full turn, since a partial with a fractional ratio would jump there.
    phase += kTurn * hertz / kSampleRate;
  }
  return samples;
}

}  // namespace synth
