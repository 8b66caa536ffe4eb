// Interface sounds.
#pragma once

#include "engine/scene/component.h"
#include "game/audio/sound_types.h"

namespace mergehold {

class AudioSource;
class Button;

/// Lives for the whole run, and also plays the sounds with which screens open and close.
class SoundManager : public Component, public SingleInstance<SoundManager> {
 public:
  static void Describe(Fields<SoundManager>& fields);

  void OnPlaySoundUI(SoundUI playSoundType);
  void OnPlaySoundGamePlay(SoundGamePlay playSoundType);
  /// Applies the player's sound setting.
  void SetAudioActive();
  void StopAllSound();
  void MuteAllSound();
  void UnMuteAllSound();

 private:
  void OnCreate() override;

  Handle<AudioSource> audioFX;
};

/// Makes a button play a sound when it is clicked.
class SoundHelper : public Component {
 public:
  static void Describe(Fields<SoundHelper>& fields);

 private:
  void OnCreate() override;

  SoundUI sound = SoundUI::NONE;
  Handle<Button> buttonHelper;  ///< By default the button on this object.
};

}  // namespace mergehold
