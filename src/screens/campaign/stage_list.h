// The stages of one map, each with a Play button that draws an outcome in place of a battle.
#pragma once

#include "engine/ui/recycling_list.h"
#include "framework/ui/window_controller.h"
#include "game/config/campaign_tables.h"
#include "widgets/icon_view.h"

namespace mergehold {

class MoneyBarView;

class CampaignStageView : public Component {
 public:
  static void Describe(Fields<CampaignStageView>& fields);

  void SetData(const CampaignStageData& stage);

 private:
  void OnCreate() override;
  void OnClickPlay();

  Handle<Text> stageText, stateText;
  Handle<Button> playBtn;
  Handle<SceneObject> rewardAnchor;
  Handle<MoneyBarView> moneyBar;

  RewardIcons iconViews_;
  CampaignStageData data_;
};

class UIModuleStageCampaign : public AWindowController<CampaignMapConfig>, public ListDelegate {
 public:
  static void Describe(Fields<UIModuleStageCampaign>& fields);

  /// Lists that map's stages, from the one that was passed last.
  void InitOrUpdateView(const CampaignMapConfig& map);
  void Close() override;

 private:
  void OnCreate() override;
  void OnPropertiesSet() override { InitOrUpdateView(Properties()); }
  void OnClickMap();
  /// For developers: passes the next stage without playing it.
  void SetNextLevel();

  int GetNumberOfCells() override { return static_cast<int>(stages_.size()); }
  float GetCellViewSize(int dataIndex) override;
  Component& GetCellView(RecyclingList& list, int dataIndex) override;

  Handle<RecyclingList> scroller;
  Handle<Button> mapBtn, nextLevelBtn;

  std::vector<CampaignStageData> stages_;
};

}  // namespace mergehold
