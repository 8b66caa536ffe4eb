/*
 * Plays one looping background track through a single source, starting when the persistent
 * instance is created. Fades run as routines beside the playback and set the source's volume frame
 * by frame.
 */
#include "game/audio/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_setting.h"

namespace mergehold {

namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kInaudibleVolume = 0.01f;

// Here `time` is the volume scaled by `fadeTime`: with a fade of 2 seconds from 0 to 0.5, the loop
// ends when it reaches 1, where the volume is 0.5.
Routine FadeIn(Handle<AudioSource> source, float fadeTime, float minVolume, float maxVolume) {
  for (float time = minVolume; time < fadeTime * maxVolume;) {
    co_await NextFrame();
    time += Time::Delta();
    if (source) source->SetVolume(time / fadeTime);
  }
}

Routine FadeOut(Handle<AudioSource> source, float fadeTime, float minVolume, float maxVolume) {
  for (float time = fadeTime * maxVolume; time > minVolume;) {
    co_await NextFrame();
    // The source may go away while the routine waits, so it is checked after each frame.
    if (!source) co_return;
    time -= Time::Delta();
    source->SetVolume(time / fadeTime);
    if (source->Volume() < kInaudibleVolume) source->Stop();
  }
}

}  // namespace

void MusicManager::Describe(Fields<MusicManager>& fields) {
  fields.Required("audioBG", &MusicManager::audioBG);
  fields.Optional("muteBGMusic", &MusicManager::muteBGMusic);
}

void MusicManager::OnCreate() {
  // A second instance leaves before it touches its source, so the track does not start twice.
  if (!ClaimPersistentInstance()) return Object().Destroy();
  // Applied before the music starts, so that a player who has turned it off does not hear it
  // begin.
  SetAudioActive();
  OnPlayMusic(MusicType::M_BATTLE_PVP);
}

void MusicManager::OnPlayMusic(MusicType musicType) {
  audioBG->Stop();
  // Unlike the player's setting, which only mutes the source, this flag keeps a track from
  // starting; the one before has already been stopped.
  if (muteBGMusic) return;
  FadeSoundOn(audioBG, kFadeInSeconds, 0, 1);
  audioBG->clip = LoadResourceController::GetMusic(musicType);
  audioBG->loop = true;
  audioBG->Play();
}

void MusicManager::SetAudioActive() {
  audioBG->SetMuted(!DataPlayer::GetModule<PlayerSetting>().IsOpenMusic());
}

void MusicManager::FadeSoundOn(Handle<AudioSource> audioSrc, float fadeTime, float minVolume,
                               float maxVolume) {
  StartRoutine(FadeIn(audioSrc, fadeTime, minVolume, maxVolume));
}

void MusicManager::FadeSoundOff(Handle<AudioSource> audioSrc, float fadeTime, float minVolume,
                                float maxVolume) {
  StartRoutine(FadeOut(audioSrc, fadeTime, minVolume, maxVolume));
}

void MusicManager::StopBGMusic() { audioBG->Stop(); }

void MusicManager::PauseBGMusic() { audioBG->Pause(); }

void MusicManager::UnPauseBGMusic() { audioBG->UnPause(); }

}  // namespace mergehold
