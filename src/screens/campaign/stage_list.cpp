/*
 * Lists the stages of a map and turns a click on Play into a paid entry with a drawn outcome. The
 * window keeps its own copy of the stages and serves the recycling list as its delegate: the list
 * asks for the count, the heights and the cells, and each cell is filled from the stage at its
 * index. A win isn't recorded here; the result panel does that when it opens.
 */
#include "screens/campaign/stage_list.h"

#include "battle/flow/battle_result_properties.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_frame.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_campaign.h"
#include "game/player/player_money.h"
#include "screens/campaign/campaign_road.h"
#include "widgets/money_bar_view.h"

namespace mergehold {
namespace {

constexpr float kCellHeight = 300;

/// Wins three times in five.
bool DrawOutcome() { return Random::Range(0, 5) % 2 == 0; }

}  // namespace

void CampaignStageView::Describe(Fields<CampaignStageView>& fields) {
  fields.Required("stageText", &CampaignStageView::stageText);
  fields.Required("stateText", &CampaignStageView::stateText);
  fields.Required("playBtn", &CampaignStageView::playBtn);
  fields.Required("rewardAnchor", &CampaignStageView::rewardAnchor);
  fields.Required("moneyBar", &CampaignStageView::moneyBar);
}

// Connected once for each cell. The handler reads `data_` at the click, so it follows the stage
// that the cell shows at that time.
void CampaignStageView::OnCreate() { playBtn->clicked.Connect(this, &CampaignStageView::OnClickPlay); }

// Cells are reused, so this has to set everything that depends on the stage, or a cell would keep
// parts of the one it showed before.
void CampaignStageView::SetData(const CampaignStageData& stage) {
  data_ = stage;
  const StageState state = stage.GetState();
  stageText->SetText(fmt::format("Stage: {}", stage.stage));
  stateText->SetText(fmt::format("State: {}", NameOf(state)));
  playBtn->SetInteractable(state != StageState::Lock);
  moneyBar->SetData(EntryCost(stage.stage));
  iconViews_.Show(*rewardAnchor, stage.rewards);
}

void CampaignStageView::OnClickPlay() {
  PlayerMoney& wallet = DataPlayer::GetModule<PlayerMoney>();
  const Resource cost = EntryCost(data_.stage);
  // Stops before anything is spent or drawn, and leaves the window open.
  if (!wallet.IsEnoughMoney(cost, true)) return Log::Info("not enough money");
  wallet.SubOne(cost.id, cost.number);
  const bool isWin = DrawOutcome();
  UIFrame::Instance()->Close(WindowIds::StageCampaign);
  // The stage is looked up again by its id, not taken from `data_`, which the cell's next
  // `SetData` overwrites.
  UIFrame::Instance()->ShowPanel(
      PanelIds::BattleResultCampaign,
      BattleResultProperties(isWin, CampaignTable().GetStageCampaignWithStageId(data_.stage)));
}

void UIModuleStageCampaign::Describe(Fields<UIModuleStageCampaign>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("scroller", &UIModuleStageCampaign::scroller);
  fields.Required("mapBtn", &UIModuleStageCampaign::mapBtn);
  fields.Required("nextLevelBtn", &UIModuleStageCampaign::nextLevelBtn);
}

void UIModuleStageCampaign::OnCreate() {
  AWindowController::OnCreate();
  scroller->SetDelegate(this);
  mapBtn->clicked.Connect(this, &UIModuleStageCampaign::OnClickMap);
  nextLevelBtn->clicked.Connect(this, &UIModuleStageCampaign::SetNextLevel);
}

void UIModuleStageCampaign::InitOrUpdateView(const CampaignMapConfig& map) {
  // Must be set before `ReloadData`, because the list reads its count and its cells from
  // `stages_`.
  stages_ = map.stageList;
  scroller->ReloadData();
  const int lastPassed = DataPlayer::GetModule<PlayerCampaign>().GetLastStagePass();
  // Cells count from 0 and stage indices from 1, so the fifth stage of a map is cell 4. The jump
  // follows the reload, so that it lands in the new list.
  scroller->JumpToDataIndex(CampaignStageData::GetStageIndex(lastPassed) - 1);
}

void UIModuleStageCampaign::Close() {
  AWindowController::Close();
  UIClose();
}

void UIModuleStageCampaign::OnClickMap() {
  Close();
  UIFrame::Instance()->OpenWindow(WindowIds::ModeCampaign);
}

void UIModuleStageCampaign::SetNextLevel() {
  // After the last stage there is nothing to pass, so the progress stays as it is, but the window
  // is still opened.
  if (const CampaignStageData* next = StageAfterLastPassed()) {
    DataPlayer::GetModule<PlayerCampaign>().SetLastStagePass(next->stage);
  }
  UIFrame::Instance()->OpenWindow(WindowIds::StageCampaign);
}

float UIModuleStageCampaign::GetCellViewSize(int) { return kCellHeight; }

Component& UIModuleStageCampaign::GetCellView(RecyclingList& list, int dataIndex) {
  auto& cell = list.TakeCell<CampaignStageView>(*LoadResourceController::GetCampaignStageView());
  cell.Object().SetName(fmt::format("Cell {}", dataIndex));
  // `dataIndex` isn't checked here: it has to be below the count that `GetNumberOfCells` gave the
  // list.
  cell.SetData(stages_[dataIndex]);
  return cell;
}

}  // namespace mergehold
