// The component that plays sounds.
#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace mergehold {

/// Plays its own clip, and any number of one-shots over it. Volume and muting apply to them all at once; a
/// muted sound plays on unheard. Disabling the source stops it, and it waits while the game is paused.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  /// Plays `clip` from its beginning.
  void Play();
  /// Null plays nothing.
  void PlayOneShot(const AudioClip* shot);
  /// Stops the clip and the one-shots.
  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  /// Whether `clip` is playing, and not paused.
  bool IsPlaying() const;

  float Volume() const { return volume; }
  /// Clamped to the range from 0 to 1.
  void SetVolume(float value);
  bool IsMuted() const { return mute; }
  void SetMuted(bool value);

  /// These two take effect at the next `Play`.
  const AudioClip* clip = nullptr;
  bool loop = false;

 private:
  void OnDisable() override { Stop(); }
  void OnPause(bool /*paused*/) override { UpdateVoices(); }

  Voice Start(const AudioClip& sound, bool looping);
  void SetPaused(bool paused);
  void UpdateVoices() const;
  float HeardVolume() const { return mute ? 0 : volume; }

  float volume = 1;
  bool mute = false;
  bool paused_ = false;
  bool looping_ = false;
  Voice clipVoice_ = Voice::None;
  std::vector<Voice> voices_;
};

}  // namespace mergehold
