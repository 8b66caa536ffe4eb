// What audio sources play on.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace mergehold {

/// One playing of a clip. Operations on a voice that has ended, or on `None`, do nothing.
enum class Voice : uint32_t { None };

/// By itself it is silent, which is what a run gets unless it is provided with a real device.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Volumes run from 0 to 1.
  virtual Voice Play(const AudioClip&, bool /*loop*/, float /*volume*/) { return Voice::None; }
  virtual void Stop(Voice) {}
  virtual void SetPaused(Voice, bool /*paused*/) {}
  virtual void SetVolume(Voice, float /*volume*/) {}
  /// A paused voice has not ended.
  virtual bool HasEnded(Voice) const { return true; }
};

}  // namespace mergehold
