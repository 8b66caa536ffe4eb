// The frame of the menu scene: the two bars around the tab windows.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class UIBottomHomeMain;
class UITopHomeMain;

/// Its object's animator has the states "fade_in" and "fade_out".
class UIModuleHomeMain : public Component, public SingleInstance<UIModuleHomeMain> {
 public:
  static void Describe(Fields<UIModuleHomeMain>& fields);

  void FadeIn();
  /// Plays while a screen with `ImpactUiMain` covers the home screen.
  void FadeOut();

 private:
  void OnStart() override;

  Handle<UIBottomHomeMain> bottomHomeMain;
  Handle<UITopHomeMain> topHomeMain;
};

}  // namespace mergehold
