// The sound of one note on one instrument.
#pragma once

#include "score.h"
#include "wave.h"

namespace synth {

/// The result outlasts `held_seconds` by the instrument's release, and begins and ends in silence.
Samples PlayNote(const Instrument& instrument, int key, double held_seconds);

}  // namespace synth
