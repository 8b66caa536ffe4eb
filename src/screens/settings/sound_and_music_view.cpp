/*
 * Shows the sound and music settings as two switches and handles their presses. Neither switch
 * keeps a state of its own: what it shows is read from PlayerSetting. A press changes the setting
 * first, then redraws the switch, then has the matching audio manager act.
 */
#include "screens/settings/sound_and_music_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/config/r.h"
#include "game/player/player_setting.h"

namespace mergehold {
namespace {

PlayerSetting& Setting() { return DataPlayer::GetModule<PlayerSetting>(); }

}  // namespace

void SoundAndMusicView::Switch::Describe(Fields<Switch>& fields) {
  fields.Required("button", &Switch::button);
  fields.Required("on", &Switch::on);
  fields.Required("off", &Switch::off);
  fields.Required("label", &Switch::label);
}

void SoundAndMusicView::Switch::Show(bool isOn) const {
  label->SetText(isOn ? R::setting::on() : R::setting::off());
  // The label moves to the look about to show, because the other one is deactivated below and
  // would hide the label with it. The zero position drops any offset from the old parent.
  label->Object().SetParent((isOn ? on : off).Get());
  label->Object().SetLocalPosition(Vec3(0));
  on->SetActive(isOn);
  off->SetActive(!isOn);
}

void SoundAndMusicView::Describe(Fields<SoundAndMusicView>& fields) {
  fields.Required("sound", &SoundAndMusicView::sound);
  fields.Required("music", &SoundAndMusicView::music);
}

void SoundAndMusicView::OnCreate() {
  sound.button->clicked.Connect(this, &SoundAndMusicView::OnClickSound);
  music.button->clicked.Connect(this, &SoundAndMusicView::OnClickMusic);
}

void SoundAndMusicView::InitOrUpdateView() {
  sound.Show(Setting().IsOpenSound());
  music.Show(Setting().IsOpenMusic());
}

void SoundAndMusicView::OnClickSound() {
  // No value is passed, so the new state is read back from the setting.
  Setting().SetOpenSound();
  sound.Show(Setting().IsOpenSound());
  SoundManager::instance()->SetAudioActive();
}

void SoundAndMusicView::OnClickMusic() {
  Setting().SetOpenMusic();
  music.Show(Setting().IsOpenMusic());
  MusicManager::instance()->SetAudioActive();
}

}  // namespace mergehold
