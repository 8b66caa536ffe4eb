// Plays a whole score: places its notes, adds the room and sets the level.
#pragma once

#include "score.h"
#include "wave.h"

namespace synth {

/// In a loop, whatever rings past the end is heard at the start, so that there is no seam.
Stereo Mix(const Score& score);

}  // namespace synth
