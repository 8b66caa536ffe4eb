// The panel that lists what the player has just been given.
#pragma once

#include "framework/ui/panel_controller.h"
#include "widgets/icon_view.h"

namespace mergehold {

/// The argument of `PanelIds::ShowToastReward`.
struct ToastRewardProperties : PanelProperties {
  ToastRewardProperties() = default;
  explicit ToastRewardProperties(std::vector<Reward> rewards) : rewards(std::move(rewards)) {}

  std::vector<Reward> rewards;
};

/// Stays until the player closes it. It grants nothing.
class UIShowRewardPanel : public APanelController<ToastRewardProperties> {
 public:
  static void Describe(Fields<UIShowRewardPanel>& fields);

 private:
  void OnPropertiesSet() override;

  Handle<SceneObject> rewardAnchor;

  RewardIcons iconViews_;
};

/// Opens the panel, if the scene has screens. Crediting the rewards is up to the caller.
void ShowRewardToast(std::vector<Reward> rewards);

}  // namespace mergehold
