// The end of a battle: the outcome, the stage's rewards, a bonus for a video, and the way home.
#pragma once

#include "battle/flow/battle_result_properties.h"
#include "framework/ui/panel_controller.h"
#include "widgets/icon_view.h"

namespace mergehold {

/// A win is recorded as the panel opens; its rewards are paid as the player leaves.
class UIModuleResultCampaign : public APanelController<BattleResultProperties> {
 public:
  static void Describe(Fields<UIModuleResultCampaign>& fields);

  /// Goes home too, after a moment.
  void Close() override;

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  void OnQuit() override;
  void OnClickHome();

  Handle<Text> resultText;
  Handle<Button> adsBtn, homeBtn;
  Handle<SceneObject> rewardAnchor;
  /// What is shown for only one of the two outcomes.
  std::vector<Handle<SceneObject>> victoryLook, defeatLook;

  RewardIcons iconViews_;
  RunningRoutine goingHome_;
};

}  // namespace mergehold
