// The settings panel.
#pragma once

#include "framework/ui/panel_controller.h"

namespace mergehold {

class LanguageView;
class SoundAndMusicView;

class UIModuleSetting : public APanelController<> {
 public:
  static void Describe(Fields<UIModuleSetting>& fields);

 private:
  void OnPropertiesSet() override;

  // Both are declared Required in Describe, and OnPropertiesSet uses them without a null check, so
  // neither may be left unbound.
  Handle<SoundAndMusicView> soundAndMusicView;
  Handle<LanguageView> languageView;
};

}  // namespace mergehold
