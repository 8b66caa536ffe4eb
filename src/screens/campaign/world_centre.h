// The middle of the World window: the stage to play next, and the way into its battle.
#pragma once

#include "engine/scene/component.h"
#include "game/economy/resource.h"

namespace mergehold {

class Button;
class MoneyBarRequireView;
class Text;
struct CampaignStageData;

class UICenterWorld : public Component {
 public:
  static void Describe(Fields<UICenterWorld>& fields);

  /// Shows the stage after the picked one, or else after the last one passed. When none follows, that one.
  void InitOrUpdateView();
  /// Opens the line-up, if there is a stage to fight and the player can pay for it.
  void OnClickCampaign();

 private:
  void OnCreate() override;
  void OnClickChest();
  void OnClickSelectMap();
  void Fight();

  Handle<MoneyBarRequireView> requireView;
  Handle<Button> onClickCampaign;
  Handle<Button> buttonChest;
  Handle<Button> selectMapBtn;  ///< Its image shows the map.
  Handle<Text> mapTitle;
  Handle<Text> currentStage;

  const CampaignStageData* nextStage_ = nullptr;
  Resource require_;
};

}  // namespace mergehold
