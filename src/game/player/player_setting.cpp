/*
 * Loads the choice of music, sound and language, and writes the whole record again after each
 * change.
 */
#include "game/player/player_setting.h"

namespace mergehold {

void PlayerSettingData::Describe(Fields<PlayerSettingData>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerSettingData::onMusic);
  fields.Optional("1", &PlayerSettingData::onSound);
  fields.Optional("2", &PlayerSettingData::language);
}

PlayerSetting::PlayerSetting() : PlayerModule(KeyUtils::SETTING_DATA) {
  if (Load()) return;
  // The struct's own defaults are off, so without a stored record both must be turned on here;
  // language stays 0.
  record_ = {.onMusic = true, .onSound = true};
  Save();
}

void PlayerSetting::SetOpenMusic() {
  record_.onMusic = !record_.onMusic;
  Save();
}

void PlayerSetting::SetOpenSound() {
  record_.onSound = !record_.onSound;
  Save();
}

void PlayerSetting::SetLanguage(int language) {
  record_.language = language;
  Save();
}

// Hides the base method, so the setters above log their saves too.
void PlayerSetting::Save() const {
  Log::Info("setting");
  PlayerModule::Save();
}

}  // namespace mergehold
