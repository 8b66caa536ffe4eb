// A sound as its source describes it: instruments, and the notes that they play. See docs/sound.md.
#pragma once

#include <filesystem>
#include <vector>

namespace synth {

/// One sine of an instrument's tone.
struct Partial {
  double ratio = 1;  ///< To the note's frequency.
  double level = 1;
  double fade = 0;  ///< Seconds in which it falls to 1/e; 0 holds it.
};

/// Times are in seconds, depths and bends in semitones.
struct Instrument {
  std::vector<Partial> partials;
  double volume = 1;
  double pan = 0;
  double transpose = 0;
  double attack = 0.005;
  double decay = 0.2;
  double sustain = 1;
  double release = 0.05;
  double vibrato_depth = 0;
  double vibrato_hertz = 5;
  double bend = 0;
  double bend_time = 0.05;
  double noise = 0;
  double noise_low_hertz = 20;
  double noise_high_hertz = 20'000;
  double reverb = 0;
};

struct Note {
  int key = 0;  ///< Semitones, with middle C at 60.
  int start = 0;
  int steps = 1;
  bool soft = false;
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
};

struct Score {
  std::vector<Track> tracks;
  int steps = 0;
  double step_seconds = 0;
  double reverb_seconds = 0;
  double peak_decibels = 0;
  bool loop = false;
};

/// Throws an exception whose message names the place at fault.
Score LoadScore(const std::filesystem::path& path);

}  // namespace synth
