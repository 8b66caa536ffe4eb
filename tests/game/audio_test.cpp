/*
 * Runs the music and sound managers against a fake audio device that records each clip played and
 * the last volume it was given. The fixture builds one object for each manager, and the music
 * starts by itself, so it comes first in each list of played clips. The tests then wait, change a
 * setting or emit a signal, and read the result from the device.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "framework/ui/screen_hooks.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/player/player_setting.h"
#include "game_test.h"

namespace mergehold {
namespace {

/// Keeps the volume at which each clip was last heard.
struct Speaker : AudioDevice {
  Voice Play(const AudioClip& clip, bool, float volume) override {
    played.push_back(clip.path);
    volumes[clip.path] = volume;
    // A voice is the position of its clip in "played", counted from 1, and SetVolume subtracts 1
    // to find the clip again.
    return static_cast<Voice>(played.size());
  }
  void SetVolume(Voice voice, float volume) override {
    volumes[played.at(static_cast<size_t>(voice) - 1)] = volume;
  }
  void Stop(Voice voice) override { stopped.insert(voice); }
  // Clips have no length here, so a voice ends only when it is stopped.
  bool HasEnded(Voice voice) const override { return stopped.contains(voice); }

  std::vector<std::string> played;
  std::set<Voice> stopped;
  std::map<std::string, float> volumes;
};

class GameAudioTest : public GameTest {
 protected:
  static constexpr char kMusic[] = "Audio/Music/m_battle_pvp";
  static constexpr char kOpenSound[] = "Audio/SoundUI/sfx_ui_popup_open";

  GameAudioTest() {
    // The device is provided first so that it is in place when the components are built.
    Runtime::Provide<AudioDevice>(speaker);
    Build(R"({"name": "audio", "children": [
      {"name": "sound", "AudioSource": {}, "SoundManager": {"audioFX": "."}},
      {"name": "music", "AudioSource": {"volume": 0}, "MusicManager": {"audioBG": "."}}]})");
  }

  const std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
};

TEST_F(GameAudioTest, TheMusicFadesInAndPlaysOnWhileMuted) {
  Wait(0.5f);
  // The fade in takes about a second, so it is halfway here.
  EXPECT_NEAR(speaker->volumes[kMusic], 0.5f, 0.02f);
  Wait(1);
  for (const float volume : {0.0f, 1.0f}) {
    // Each call flips the setting: the first pass mutes the music and the second restores it.
    GetModule<PlayerSetting>().SetOpenMusic();
    MusicManager::instance()->SetAudioActive();
    EXPECT_EQ(speaker->volumes[kMusic], volume);
  }
  // A single entry proves that the clip was not started again after the mute.
  EXPECT_THAT(speaker->played, ElementsAre(kMusic));
}

TEST_F(GameAudioTest, AFadeOutEndsByStoppingItsSource) {
  Wait(1.5f);
  const Handle<MusicManager> music = MusicManager::instance();
  AudioSource& source = music->Object().Require<AudioSource>();
  // The fade runs over 2 s from full volume: it reads 0.5 after 1 s and has stopped the source by
  // 2.1 s.
  music->FadeSoundOff(&source, 2, 0, 1);
  Wait(1);
  EXPECT_NEAR(speaker->volumes[kMusic], 0.5f, 0.02f);
  EXPECT_TRUE(source.IsPlaying());
  Wait(1.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(GameAudioTest, AButtonPlaysTheSoundOfItsHelper) {
  // A helper without a sound must play nothing, so only the second button adds a clip.
  Build(R"({"name": "silent", "Button": {}, "SoundHelper": {}})").Require<Button>().clicked.Emit();
  Build(R"({"name": "loud", "Button": {}, "SoundHelper": {"sound": "SFX_UI_POPUP_OPEN"}})")
      .Require<Button>()
      .clicked.Emit();
  EXPECT_THAT(speaker->played, ElementsAre(kMusic, kOpenSound));
}

TEST_F(GameAudioTest, ScreensSoundUntilTheSettingIsOff) {
  // NONE must leave no entry in the played list.
  SoundManager::instance()->OnPlaySoundUI(SoundUI::NONE);
  ScreenHooks::Current().playOpenSound.Emit();
  EXPECT_THAT(speaker->played, ElementsAre(kMusic, kOpenSound));
  EXPECT_EQ(speaker->volumes[kOpenSound], 1);
  GetModule<PlayerSetting>().SetOpenSound();
  // The new setting also reaches the clip that has already been played, whose volume drops from 1
  // to 0.
  SoundManager::instance()->SetAudioActive();
  EXPECT_EQ(speaker->volumes[kOpenSound], 0);
}

}  // namespace
}  // namespace mergehold
