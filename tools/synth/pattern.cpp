/*
 * Parses note text into a `Pattern`, one step for each word other than a bar line. `AddChord`
 * starts notes at the current step and `HoldLastChord` lengthens those that end there, so
 * `ParsePattern` advances the step count only after the word is handled.
 */
#include "pattern.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

constexpr int kDrumKey = 45;  // A2, 110 Hz.

int ParseKey(const std::string& name) {
  if (name == "x") return kDrumKey;
  constexpr std::string_view kSemitones = "C D EF G A B";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if (!(name.size() == 2 || sharp || flat) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
      name.back() > '8') {
    throw std::runtime_error("'" + name + "' is not a note");
  }
  // The index in `kSemitones` is the distance from C, with blanks for the black keys. "F#4" gives
  // 12 * 5 + 5 + 1 = 66.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(kSemitones.find(name[0])) + sharp - flat;
}

void AddChord(std::string word, Pattern& pattern) {
  const bool soft = word.ends_with('?');
  if (soft) word.pop_back();
  // The added '+' turns a trailing one, as in "G4+", into an empty name, which `ParseKey` rejects;
  // `getline` alone would drop it.
  std::istringstream names(word + '+');
  for (std::string name; std::getline(names, name, '+');) {
    pattern.notes.push_back({.key = ParseKey(name), .start = pattern.steps, .soft = soft});
  }
}

void HoldLastChord(Pattern& pattern) {
  bool held = false;
  for (Note& note : pattern.notes) {
    // Only notes that end right here can be held, so a '-' after a rest throws.
    if (note.start + note.steps != pattern.steps) continue;
    ++note.steps;
    held = true;
  }
  if (!held) throw std::runtime_error("'-' follows no note");
}

}  // namespace

void Pattern::Append(const Pattern& other) {
  for (Note note : other.notes) {
    note.start += steps;
    notes.push_back(note);
  }
  steps += other.steps;
}

Pattern ParsePattern(const std::string& text) {
  Pattern pattern;
  int bars = 0;
  int bar_steps = 0;
  // The added bar line gets the last bar checked too. With a first bar of 4 steps and a second of
  // 3, the count is 7 instead of 8.
  std::istringstream words(text + " |");
  for (std::string word; words >> word;) {
    if (word == "|") {
      if (++bars == 1) bar_steps = pattern.steps;
      if (pattern.steps != bars * bar_steps) {
        throw std::runtime_error("bar " + std::to_string(bars) + " is not as long as the first");
      }
      continue;
    }
    if (word == "-") {
      HoldLastChord(pattern);
    } else if (word != ".") {
      AddChord(word, pattern);
    }
    ++pattern.steps;
  }
  if (pattern.steps == 0) throw std::runtime_error("is empty");
  return pattern;
}

}  // namespace synth
