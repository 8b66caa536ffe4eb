/*
 * Plays interface and battle sounds as one-shots through one shared source, so muting or stopping
 * that source affects them together. Screens reach the manager through the hooks it connects to on
 * creation, and buttons through a SoundHelper that forwards their clicks.
 */
#include "game/audio/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "framework/ui/screen_hooks.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_setting.h"

namespace mergehold {

void SoundManager::Describe(Fields<SoundManager>& fields) {
  fields.Required("audioFX", &SoundManager::audioFX);
}

void SoundManager::OnCreate() {
  // A duplicate returns before connecting to the hooks; otherwise each screen would sound twice.
  if (!ClaimPersistentInstance()) return Object().Destroy();
  SetAudioActive();
  ScreenHooks::Current().playOpenSound.Connect(this, [this] { OnPlaySoundUI(SoundUI::SFX_UI_POPUP_OPEN); });
  ScreenHooks::Current().playCloseSound.Connect(this, [this] { OnPlaySoundUI(SoundUI::SFX_UI_POPUP_CLOSE); });
}

void SoundManager::OnPlaySoundUI(SoundUI playSoundType) {
  // NONE stands for silence, and no clip is looked up for it.
  if (playSoundType != SoundUI::NONE) audioFX->PlayOneShot(LoadResourceController::GetSoundUI(playSoundType));
}

void SoundManager::OnPlaySoundGamePlay(SoundGamePlay playSoundType) {
  if (playSoundType != SoundGamePlay::NONE)
    audioFX->PlayOneShot(LoadResourceController::GetSoundGamePlay(playSoundType));
}

void SoundManager::SetAudioActive() {
  audioFX->SetMuted(!DataPlayer::GetModule<PlayerSetting>().IsOpenSound());
}

void SoundManager::StopAllSound() { audioFX->Stop(); }

// Acts on the source alone and leaves the player's setting as it is; the next SetAudioActive
// applies that setting again.
void SoundManager::MuteAllSound() { audioFX->SetMuted(true); }

void SoundManager::UnMuteAllSound() { audioFX->SetMuted(false); }

void SoundHelper::Describe(Fields<SoundHelper>& fields) {
  fields.Optional("sound", &SoundHelper::sound);
  fields.Optional("buttonHelper", &SoundHelper::buttonHelper);
}

void SoundHelper::OnCreate() {
  if (!buttonHelper) buttonHelper = &Object().Require<Button>();
  buttonHelper->clicked.Connect(this, [this] {
    // Looked up at each click, so the button may be created before the manager, and a click
    // without one is silent.
    if (const Handle<SoundManager> sounds = SoundManager::instance()) sounds->OnPlaySoundUI(sound);
  });
}

}  // namespace mergehold
