// The audio device over the machine's loudspeakers.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace mergehold {

/// On a machine without sound the answer is the silent device.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace mergehold
