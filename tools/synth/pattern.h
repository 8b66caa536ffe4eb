// Notes written as text, a word to a step: "G4 - B4+D5 . | x x? . ."
#pragma once

#include <string>
#include <vector>

#include "score.h"

namespace synth {

struct Pattern {
  std::vector<Note> notes;
  int steps = 0;

  void Append(const Pattern& other);
};

/// Throws on a word that is no note, and on bars of unequal length.
Pattern ParsePattern(const std::string& text);

}  // namespace synth
