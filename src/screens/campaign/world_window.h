// The menu's first window: the next stage in the middle, and the daily features at its sides.
#pragma once

#include "framework/ui/window_controller.h"

namespace mergehold {

class ButtonBase;
class UICenterWorld;

class UIModuleWorld : public AWindowController<SlideProperty> {
 public:
  static void Describe(Fields<UIModuleWorld>& fields);

  void InitOrUpdateView();
  /// Does what the campaign button does.
  void TutorialStep1();

 private:
  void OnPropertiesSet() override;

  Handle<UICenterWorld> uiCenterHomeMain;
};

class UILeftWorld : public Component {
 public:
  static void Describe(Fields<UILeftWorld>& fields);

 private:
  void OnCreate() override;

  Handle<ButtonBase> freeGift, dailyQuest, dailyReward;
};

class UIRightWorld : public Component {
 public:
  static void Describe(Fields<UIRightWorld>& fields);

 private:
  void OnCreate() override;

  Handle<ButtonBase> onClickSetting, mailBtn;
};

}  // namespace mergehold
