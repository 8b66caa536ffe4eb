/*
 * Keeps the voices of one source in line with its volume, muting and pause state. Start records
 * each voice the device returns, and the setters change the state and then push it to all recorded
 * voices.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/asset_store.h"

namespace mergehold {
namespace {

AudioDevice& Device() { return Runtime::Get<AudioDevice>(); }

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Optional("clip", &AudioSource::clip);
  fields.Optional("loop", &AudioSource::loop);
  fields.Optional("volume", &AudioSource::volume);
  fields.Optional("mute", &AudioSource::mute);
}

void AudioSource::Play() {
  // Only the clip's former voice stops; one-shots go on, and the next line resumes them if they
  // were paused.
  Device().Stop(clipVoice_);
  UnPause();
  // Lets IsPlaying report a loop even on the silent device, whose voices count as ended at once.
  looping_ = clip && loop && IsEnabled();
  if (clip) clipVoice_ = Start(*clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip* shot) {
  if (shot) Start(*shot, false);
}

void AudioSource::Stop() {
  for (Voice voice : std::exchange(voices_, {})) Device().Stop(voice);
  looping_ = paused_ = false;
}

bool AudioSource::IsPlaying() const { return !paused_ && (looping_ || !Device().HasEnded(clipVoice_)); }

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  UpdateVoices();
}

void AudioSource::SetMuted(bool value) {
  mute = value;
  UpdateVoices();
}

Voice AudioSource::Start(const AudioClip& sound, bool looping) {
  if (!IsEnabled()) return Voice::None;
  // Forgets ended voices, so the list does not grow with every sound.
  std::erase_if(voices_, [](Voice voice) { return Device().HasEnded(voice); });
  return voices_.emplace_back(Device().Play(sound, looping, HeardVolume()));
}

void AudioSource::SetPaused(bool paused) {
  paused_ = paused;
  UpdateVoices();
}

void AudioSource::UpdateVoices() const {
  for (Voice voice : voices_) {
    Device().SetVolume(voice, HeardVolume());
    Device().SetPaused(voice, paused_ || Runtime::Current().IsPaused());
  }
}

}  // namespace mergehold
