// What the real game sounds like, recorded through SDL's disk audio driver, which writes the mixer's output
// to a file in real time: raw signed 16-bit stereo at 44.1 kHz. At full volume the mixer adds its voices
// exactly, so once the music has faded in, the recording less the music file is what else was heard.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "game/player/player_setting.h"
#include "support/scenario_test.h"
#include "window/real_game.h"
#include "window/virtual_display.h"

namespace mergehold {
namespace {

using namespace std::chrono_literals;

constexpr size_t kHertz = 44'100;
constexpr size_t kBytesPerFrame = 2 * sizeof(int16_t);
constexpr double kMusicAtLeast = -35, kSilenceAtMost = -80;

/// Interleaved left and right.
using Stereo = std::vector<int16_t>;

Stereo ReadSamples(std::ifstream& in, size_t bytes) {
  Stereo samples(bytes / sizeof(int16_t));
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
  samples.resize(static_cast<size_t>(in.gcount()) / sizeof(int16_t));
  return samples;
}

/// A sound that the build wrote, which is 16-bit stereo at the mixer's rate.
Stereo ReadClip(const std::string& path) {
  const std::filesystem::path file = BuiltProgram("mergehold").parent_path().parent_path() / "content" / path;
  std::ifstream in(file, std::ios::binary);
  char id[4];
  uint32_t size = 0;
  in.seekg(12);  // past "RIFF", its size and "WAVE"
  while (in.read(id, 4) && in.read(reinterpret_cast<char*>(&size), 4) && std::string_view(id, 4) != "data") {
    in.seekg(size + (size & 1), std::ios::cur);
  }
  if (!in) throw std::runtime_error("no samples in " + file.string());
  return ReadSamples(in, size);
}

double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768); }

/// RMS over both channels of the frames [begin, end), in dBFS.
double Level(const Stereo& sound, size_t begin, size_t end) {
  end = std::min(end, sound.size() / 2);
  double sum = 0;
  for (size_t i = 2 * begin; i < 2 * end; ++i) sum += double(sound[i]) * sound[i];
  return Decibels(std::sqrt(sum / double(2 * (end - begin))));
}

/// How closely the sound follows the clip at the best start in the frames [from, to): the normalised
/// correlation, 1 for the clip itself and near 0 for silence or a sound unlike it.
double Likeness(const Stereo& sound, const Stereo& clip, size_t from, size_t to) {
  to = std::min(to, (sound.size() - clip.size()) / 2);
  double clipEnergy = 0, best = 0;
  for (const int16_t sample : clip) clipEnergy += double(sample) * sample;
  for (size_t start = from; start < to; ++start) {
    // Whole numbers keep the sums exact, and let the compiler vectorise the loop.
    int64_t product = 0, energy = 0;
    for (size_t i = 0; i < clip.size(); ++i) {
      const int32_t sample = sound[2 * start + i];
      product += sample * clip[i];
      energy += sample * sample;
    }
    if (energy > 0) best = std::max(best, double(product) / std::sqrt(clipEnergy * double(energy)));
  }
  return best;
}

struct Recording {
  Stereo sound;
  size_t fadedIn = 0;               ///< A frame by which the music, if any, is at full volume.
  std::vector<size_t> clickFrames;  ///< How far the recording had come at each click.

  size_t Seconds() const { return sound.size() / 2 / kHertz; }
  double LevelOfSecond(size_t second) const { return Level(sound, second * kHertz, (second + 1) * kHertz); }
  int Peak() const {
    const auto [low, high] = std::ranges::minmax(sound);
    return std::max(-int(low), int(high));
  }
  std::string Levels() const {
    std::string text = fmt::format("peak {:.1f} dBFS, each second", Decibels(Peak()));
    for (size_t second = 0; second < Seconds(); ++second)
      text += fmt::format(" {:.1f}", LevelOfSecond(second));
    return text;
  }
};

/// Where the music file began in the recording, found by the frames from `at` on, where it plays at full
/// volume and alone.
std::optional<size_t> MusicStart(const Stereo& sound, const Stereo& music, size_t at) {
  constexpr size_t kFrames = 256;
  if (sound.size() < 2 * (at + kFrames)) return std::nullopt;
  const auto heard = sound.begin() + 2 * static_cast<ptrdiff_t>(at);
  for (size_t start = 0; start <= at; ++start) {
    if (std::equal(heard, heard + 2 * kFrames, music.begin() + 2 * static_cast<ptrdiff_t>(at - start))) {
      return start;
    }
  }
  return std::nullopt;
}

/// The recording less the looping music, from `start`.
Stereo Residual(const Stereo& sound, const Stereo& music, size_t start) {
  Stereo rest(sound.size());
  for (size_t i = 0; i < sound.size(); ++i) {
    const int16_t playing = i < 2 * start ? 0 : music[(i - 2 * start) % music.size()];
    rest[i] = static_cast<int16_t>(std::clamp(sound[i] - playing, -32768, 32767));
  }
  return rest;
}

class RealSoundTest : public ScenarioTest {
 protected:
  /// The line-up panel, which the campaign button opens, opens with this.
  static constexpr char kOpenSound[] = "Audio/SoundUI/sfx_ui_popup_open.wav";
  static constexpr char kMusic[] = "Audio/Music/m_battle_pvp.wav";

  RealSoundTest() { options.now.reset(); }  // as the real game's clock, which cannot reach a time server

  /// Learns where the tutorial's first `count` buttons are, on a save of the rehearsal's own.
  void FindButtons(size_t count) {
    Start();
    for (const char* name : {"play_campaign_button", "fight_button", "roll_btn"}) {
      if (buttons_.size() == count) break;
      UntilReachable(10, name);
      Wait(1);
      buttons_.push_back(PointOn(name));
      Click(name);
    }
    Quit();
  }

  /// Begins a save for the real game, with these settings.
  void PrepareSave(bool music, bool sound) {
    home_.emplace();
    options.saveFile = home_->Path() / "mergehold/save.db";
    std::filesystem::create_directories(options.saveFile.parent_path());
    Start();
    PlayerSetting& settings = DataPlayer::GetModule<PlayerSetting>();
    if (settings.IsOpenMusic() != music) settings.SetOpenMusic();
    if (settings.IsOpenSound() != sound) settings.SetOpenSound();
    Quit();
  }

  /// Plays the real game on the prepared save: clicks each button, a few seconds in, and listens on.
  Recording Play(bool music) {
    const std::filesystem::path file = home_->Path() / "sound.raw";
    RealGame game(home_->Path(), fmt::format("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE={}", Quoted(file)));
    const auto framesSoFar = [&] {
      std::error_code notYet;
      const uintmax_t bytes = std::filesystem::file_size(file, notYet);
      return notYet ? 0 : static_cast<size_t>(bytes / kBytesPerFrame);
    };
    const auto awaitFrames = [&](size_t frames) {
      EXPECT_TRUE(Eventually([&] { return framesSoFar() >= frames; }));
    };

    const auto readSoFar = [&](size_t frames) {
      std::ifstream in(file, std::ios::binary);
      return ReadSamples(in, frames * kBytesPerFrame);
    };

    Recording recording;
    const std::string id = AwaitGameWindow();
    // By then the sound with which the loading screen opened has died away.
    awaitFrames(3 * kHertz);
    recording.fadedIn = 3 * kHertz;
    // The music fades in over a second of the game's time, which a busy machine stretches. The clicks wait.
    if (music) {
      EXPECT_TRUE(Eventually([&] {
        recording.fadedIn = framesSoFar() - kHertz / 10;
        return MusicStart(readSoFar(recording.fadedIn + kHertz / 10), music_, recording.fadedIn).has_value();
      }));
    }
    // A click during the loading screen is lost, and is repeated; one that lands is saved within a few steps.
    for (size_t i = 0; i < buttons_.size(); ++i) {
      const auto passed = [&] { return SavedTutorialStep(game.SaveFile()) >= static_cast<int>(i) + 2; };
      EXPECT_TRUE(Eventually([&] {
        const size_t frame = framesSoFar();
        Xdotool(fmt::format("mousemove --window {} {:.0f} {:.0f} click 1", id, buttons_[i].x, buttons_[i].y));
        for (const auto until = std::chrono::steady_clock::now() + 1500ms; !passed();
             std::this_thread::sleep_for(50ms)) {
          if (std::chrono::steady_clock::now() > until) return false;
        }
        recording.clickFrames.push_back(frame);
        return true;
      })) << "button "
          << i;
      awaitFrames(recording.clickFrames.back() + 5 * kHertz / 2);
    }
    // What the game writes while it shuts down, its voices stopped, is not the play.
    const size_t framesPlayed = framesSoFar();
    const ShellResult result = game.Quit();
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::Not(testing::ContainsRegex("[0-9] error: ")));
    EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("no audio device")));
    recording.sound = readSoFar(framesPlayed);
    return recording;
  }

  /// How closely what follows the first click is the line-up's opening sound.
  double LikenessToTheClick(const Recording& recording, const Stereo& sound) const {
    const size_t click = recording.clickFrames.at(0);
    return Likeness(sound, openSound_, click - kHertz / 4, click + kHertz * 3 / 2);
  }

  /// Where the music file starts in `recording`, after checking that it is heard in every second but the
  /// first; nothing when what was heard is not the music.
  std::optional<size_t> ExpectTheMusicThroughout(const Recording& recording) const {
    for (size_t second = 1; second < recording.Seconds(); ++second) {
      EXPECT_GT(recording.LevelOfSecond(second), kMusicAtLeast) << "second " << second;
    }
    const std::optional<size_t> start = MusicStart(recording.sound, music_, recording.fadedIn);
    EXPECT_TRUE(start) << "the music file is not what was heard";
    return start;
  }

  const Stereo music_ = ReadClip(kMusic);

 private:
  std::optional<TemporaryFolder> home_;
  VirtualDisplay display_;
  std::vector<Vec2> buttons_;
  const Stereo openSound_ = [] {
    Stereo clip = ReadClip(kOpenSound);
    clip.resize(std::min(clip.size(), 2 * kHertz * 2 / 5));  // its notes; the rest is reverb
    return clip;
  }();
};

TEST_F(RealSoundTest, TheMusicPlaysOnFromTheStartIntoTheBattleWithTheClicksMixedInAndNothingClips) {
  FindButtons(3);
  PrepareSave(true, true);
  const Recording recording = Play(true);
  SCOPED_TRACE(recording.Levels());
  const std::optional<size_t> musicStart = ExpectTheMusicThroughout(recording);
  ASSERT_TRUE(musicStart);
  EXPECT_LT(*musicStart, kHertz);
  const Stereo rest = Residual(recording.sound, music_, *musicStart);
  EXPECT_GT(LikenessToTheClick(recording, rest), 0.9);
  // The roll button is clicked in the battle, where the music goes on as it was: some stretch of the last
  // second is the music alone.
  bool musicAloneAtTheEnd = false;
  for (size_t frame = recording.sound.size() / 2 - kHertz; frame + kHertz / 10 < recording.sound.size() / 2;
       frame += kHertz / 10) {
    musicAloneAtTheEnd |= Level(rest, frame, frame + kHertz / 10) < kSilenceAtMost;
  }
  EXPECT_TRUE(musicAloneAtTheEnd);
  EXPECT_LT(recording.Peak(), 32767);
}

TEST_F(RealSoundTest, TheMusicSettingSilencesTheMusicAloneAndTheSoundSettingTheClicksAlone) {
  FindButtons(1);
  PrepareSave(false, true);
  const Recording withoutMusic = Play(false);
  {
    SCOPED_TRACE(withoutMusic.Levels());
    const size_t click = withoutMusic.clickFrames.at(0);
    EXPECT_LT(Level(withoutMusic.sound, click - 5 * kHertz / 4, click - kHertz / 4), kSilenceAtMost);
    EXPECT_LT(Level(withoutMusic.sound, click + 2 * kHertz, withoutMusic.sound.size()), kSilenceAtMost);
    EXPECT_GT(LikenessToTheClick(withoutMusic, withoutMusic.sound), 0.9);
  }

  PrepareSave(true, false);
  const Recording withoutSound = Play(true);
  SCOPED_TRACE(withoutSound.Levels());
  const std::optional<size_t> musicStart = ExpectTheMusicThroughout(withoutSound);
  ASSERT_TRUE(musicStart);
  // Nothing else is heard, the click's sound included.
  EXPECT_LT(Level(Residual(withoutSound.sound, music_, *musicStart), withoutSound.fadedIn,
                  withoutSound.sound.size()),
            kSilenceAtMost);
  EXPECT_LT(withoutSound.Peak(), 32767);
}

}  // namespace
}  // namespace mergehold
