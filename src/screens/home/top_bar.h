// The home screen's top bar: the balances, the stamina countdown and the settings button.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Button;
class TimeBarView;

class UITopHomeMain : public Component {
 public:
  static void Describe(Fields<UITopHomeMain>& fields);

  void InitData();
  /// Counts down to the next stamina step, or hides the countdown at full stamina. Needs the clock.
  void InitOrUpdateView();

 private:
  void OnCreate() override;
  Routine ShowCountdownOnceTimeIsKnown();

  Handle<SceneObject> moneyBarContainer;
  Handle<TimeBarView> staminaTimeView;
  Handle<Button> setting;
};

}  // namespace mergehold
