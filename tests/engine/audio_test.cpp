/*
 * Checks what an AudioSource asks of the AudioDevice provided to the Runtime, and how the device
 * from OpenAudioDevice behaves. The first test provides a device that only records its voices, so
 * that their exact state can be compared. The others open a device under SDL's dummy driver, or
 * under a driver name that does not exist. The device is provided before any source plays.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/audio/audio_source.h"
#include "engine/platform/mixer_device.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

namespace mergehold {
namespace {

/// Its voices never end by themselves.
struct RecordingDevice : AudioDevice {
  struct Playing {
    float volume;
    bool paused = false;
    bool operator==(const Playing&) const = default;
  };

  Voice Play(const AudioClip&, bool, float volume) override {
    const Voice voice{++started};
    voices[voice] = {volume};
    return voice;
  }
  void Stop(Voice voice) override { voices.erase(voice); }
  // A stopped voice is no longer in the map, so at() throws if a source goes on using it.
  void SetPaused(Voice voice, bool paused) override { voices.at(voice).paused = paused; }
  void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
  bool HasEnded(Voice voice) const override { return !voices.contains(voice); }

  // Play numbers the voices from 1, so a source that stopped a sound and started it anew would
  // leave a voice 3 and fail this comparison.
  bool IsPlayingTwo(Playing each) const {
    return voices == std::map<Voice, Playing>{{Voice{1}, each}, {Voice{2}, each}};
  }

  std::map<Voice, Playing> voices;
  uint32_t started = 0;
};

class AudioTest : public EngineTest {
 protected:
  AudioSource& MakeSource() {
    return Build(R"({"name": "source", "AudioSource": {"clip": "Audio/Music/m_battle_pvp", "volume": 0.5}})")
        .Require<AudioSource>();
  }
};

TEST_F(AudioTest, MutingAndPausingReachEveryVoiceWithoutRestartingIt) {
  const auto device = std::make_shared<RecordingDevice>();
  Runtime::Provide<AudioDevice>(device);
  AudioSource& source = MakeSource();
  source.Play();
  source.SetMuted(true);
  source.PlayOneShot(source.clip);
  EXPECT_TRUE(device->IsPlayingTwo({0}));
  source.SetMuted(false);
  runtime->SetPaused(true);
  EXPECT_TRUE(device->IsPlayingTwo({0.5f, true}));

  // The two pauses overlap: when the runtime's pause ends, the voices must stay paused because the
  // source's own pause still holds.
  source.Pause();
  runtime->SetPaused(false);
  EXPECT_TRUE(device->IsPlayingTwo({0.5f, true}));
  source.UnPause();
  EXPECT_TRUE(device->IsPlayingTwo({0.5f, false}));

  source.Object().Destroy();
  Step();
  EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioTest, PlaysOnAMixerAndIsSilentWithoutOne) {
  for (const auto& [driver, heard] : {std::pair("dummy", true), std::pair("no_such_driver", false)}) {
    BeginRun();
    // The last argument lets the second pass replace the driver that the first one set.
    setenv("SDL_AUDIODRIVER", driver, true);
    Runtime::Provide<AudioDevice>(OpenAudioDevice());
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_EQ(source.IsPlaying(), heard) << driver;
    EXPECT_EQ(log.Has(LogLevel::Warning, "no audio device"), !heard);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(AudioTest, ASoundThatIsNoRegularFileIsRefusedUnread) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  Runtime::Provide<AudioDevice>(OpenAudioDevice());
  const TemporaryFolder folder;
  const std::filesystem::path pipe = folder.Path() / "pipe.wav";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Without a writer, the pipe would keep the game waiting here.
  for (const char* file : {pipe.c_str(), "/dev/zero"}) {
    // /dev/zero opens without waiting but has no end, so reading it whole would not finish.
    EXPECT_EQ(Runtime::Get<AudioDevice>().Play(AudioClip{"Audio/odd", file}, false, 1), Voice::None);
    EXPECT_THAT(log.Take(LogLevel::Error),
                testing::ElementsAre(fmt::format("Cannot read the sound {}: it is no regular file", file)));
  }
}

}  // namespace
}  // namespace mergehold
