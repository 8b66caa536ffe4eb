#include "engine/platform/mixer_device.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/platform/owned.h"

namespace mergehold {
namespace {

constexpr int kHertz = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 16;
/// The longest music is about 14 MB.
constexpr uintmax_t kMaxClipBytes = uintmax_t{64} << 20;

class MixerDevice final : public AudioDevice {
 public:
  /// Takes over an opened mixer.
  MixerDevice() { Mix_AllocateChannels(kChannels); }
  ~MixerDevice() override {
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, bool loop, float volume) override {
    constexpr int kAnyGroup = -1, kForever = -1;
    Mix_Chunk* chunk = ChunkOf(clip);
    const int channel = Mix_GroupAvailable(kAnyGroup);
    if (!chunk || channel < 0) return Voice::None;
    // The volume comes first, or a muted sound would be heard for an instant.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
    return voices_[channel] = Voice{++lastVoice_};
  }

  void Stop(Voice voice) override {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetPaused(Voice voice, bool paused) override {
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  bool HasEnded(Voice voice) const override {
    const auto channel = ChannelOf(voice);
    return !channel || !Mix_Playing(*channel);
  }

 private:
  static int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == Voice::None || found == voices_.end()) return std::nullopt;
    return found - voices_.begin();
  }

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    const auto [entry, isNew] = chunks_.try_emplace(clip.file);
    if (isNew) {
      // The mixer would wait for ever on a named pipe, and read a device such as /dev/zero until the memory
      // ran out; so the bytes come through the reader that every content file passes.
      try {
        const std::string bytes = ReadWholeFile(clip.file, kMaxClipBytes);
        entry->second.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        if (!entry->second) Log::Error("Cannot read the sound {}: {}", clip.file, Mix_GetError());
      } catch (const FileError& error) {
        Log::Error("Cannot read the sound {}", error.what());
      }
    }
    return entry->second.get();
  }

  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  std::array<Voice, kChannels> voices_{};  ///< What each channel played last.
  uint32_t lastVoice_ = 0;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(kHertz, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) {
    return std::make_shared<MixerDevice>();
  }
  Log::Warning("There is no audio device, so the game is silent ({})", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_shared<AudioDevice>();
}

}  // namespace mergehold
