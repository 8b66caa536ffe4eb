// The sounds and the music. A clip's file is named after its value, in lower case.
#pragma once

#include "engine/core/fields.h"

namespace mergehold {

enum class SoundUI { NONE = -1, SFX_UI_BACK, SFX_UI_SELECT, SFX_UI_POPUP_CLOSE, SFX_UI_POPUP_OPEN };

constexpr auto EnumNames(SoundUI) {
  using enum SoundUI;
  return std::to_array<EnumName>({{"NONE", NONE},
                                  {"SFX_UI_BACK", SFX_UI_BACK},
                                  {"SFX_UI_SELECT", SFX_UI_SELECT},
                                  {"SFX_UI_POPUP_CLOSE", SFX_UI_POPUP_CLOSE},
                                  {"SFX_UI_POPUP_OPEN", SFX_UI_POPUP_OPEN}});
}

enum class SoundGamePlay { NONE = -1 };

constexpr auto EnumNames(SoundGamePlay) { return std::to_array<EnumName>({{"NONE", SoundGamePlay::NONE}}); }

enum class MusicType { M_BATTLE_PVP = 1 };

constexpr auto EnumNames(MusicType) {
  return std::to_array<EnumName>({{"M_BATTLE_PVP", MusicType::M_BATTLE_PVP}});
}

}  // namespace mergehold
