/*
 * Binds the panel's two views by field name and has both redraw themselves each time the framework
 * sets the panel's properties, with no state kept here.
 */
#include "screens/settings/setting_panel.h"

#include "screens/settings/language_view.h"
#include "screens/settings/sound_and_music_view.h"

namespace mergehold {

void UIModuleSetting::Describe(Fields<UIModuleSetting>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("soundAndMusicView", &UIModuleSetting::soundAndMusicView);
  fields.Required("languageView", &UIModuleSetting::languageView);
}

void UIModuleSetting::OnPropertiesSet() {
  soundAndMusicView->InitOrUpdateView();
  languageView->InitOrUpdateView();
}

}  // namespace mergehold
