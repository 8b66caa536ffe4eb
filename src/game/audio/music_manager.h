// The background music.
#pragma once

#include "engine/scene/component.h"
#include "game/audio/sound_types.h"

namespace mergehold {

class AudioSource;

/// Starts the music at launch and keeps it looping across scenes.
class MusicManager : public Component, public SingleInstance<MusicManager> {
 public:
  static void Describe(Fields<MusicManager>& fields);

  void OnPlayMusic(MusicType musicType);
  /// Applies the player's music setting. Muted music plays on.
  void SetAudioActive();
  void FadeSoundOn(Handle<AudioSource> audioSrc, float fadeTime, float minVolume, float maxVolume);
  /// Stops the source once it is all but silent.
  void FadeSoundOff(Handle<AudioSource> audioSrc, float fadeTime, float minVolume, float maxVolume);
  void StopBGMusic();
  void PauseBGMusic();
  void UnPauseBGMusic();

 private:
  void OnCreate() override;

  Handle<AudioSource> audioBG;
  bool muteBGMusic = false;
};

}  // namespace mergehold
