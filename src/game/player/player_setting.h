// The player's choice of sound, music and language.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

struct PlayerSettingData {
  static void Describe(Fields<PlayerSettingData>& fields);

  bool onMusic = false;
  bool onSound = false;
  int language = 0;
};

class PlayerSetting : private PlayerModule<PlayerSettingData> {
 public:
  PlayerSetting();

  bool IsOpenMusic() const { return record_.onMusic; }
  bool IsOpenSound() const { return record_.onSound; }
  /// These two flip their setting and save.
  void SetOpenMusic();
  void SetOpenSound();

  /// A `SystemLanguage` value. It is shown in the settings, but every run starts in English.
  int GetCurrentLanguage() const { return record_.language; }
  void SetLanguage(int language);

  void Save() const;
};

}  // namespace mergehold
