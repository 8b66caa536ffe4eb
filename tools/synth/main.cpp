// synth SOURCE.json OUT.wav: renders a sound's source. See docs/sound.md.
#include <exception>
#include <iostream>

#include "mixer.h"
#include "score.h"
#include "wave.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synth SOURCE.json OUT.wav\n";
    return 2;
  }
  try {
    synth::WriteWave(synth::Mix(synth::LoadScore(argv[1])), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
