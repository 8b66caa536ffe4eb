/*
 * Registers the settings panel's components for use in templates, including the row type that the
 * language list fills.
 */
#include "screens/settings/components.h"

#include "engine/assets/template.h"
#include "screens/settings/language_view.h"
#include "screens/settings/setting_panel.h"
#include "screens/settings/sound_and_music_view.h"

namespace mergehold {

void AddSettingsComponents(ComponentTypes& types) {
  types.Add<UIModuleSetting, SoundAndMusicView, LanguageView, LanguageSubView>();
}

}  // namespace mergehold
