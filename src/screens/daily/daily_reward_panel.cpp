/*
 * Feeds the calendar's recycled list with one card for each configured day and owns the single
 * countdown bar that those cards share. A showing makes sure that the bar exists and reloads the
 * list, which binds its cards through GetCellView. A card can then call back into UpdateTimeView,
 * and a routine puts the bar under it at the end of the frame. When the countdown runs out, the
 * list reloads and the same path runs again.
 */
#include "screens/daily/daily_reward_panel.h"

#include "engine/ui/button.h"
#include "game/clock/time_manager.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_daily_reward.h"
#include "screens/daily/daily_reward_card.h"
#include "widgets/time_bar_view.h"

namespace mergehold {
namespace {

constexpr float kCellSize = 171;

const std::vector<DailyRewardData>& Days() { return LoadResourceController::GetDailyReward()->dataGroups; }

}  // namespace

void UIModuleDailyRewardView::Describe(Fields<UIModuleDailyRewardView>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("scroller", &UIModuleDailyRewardView::scroller);
  fields.Required("finishDayBtn", &UIModuleDailyRewardView::finishDayBtn);
  fields.Required("addDayBtn", &UIModuleDailyRewardView::addDayBtn);
}

void UIModuleDailyRewardView::OnCreate() {
  APanelController::OnCreate();
  ImpactUiMain = true;
  scroller->SetDelegate(this);
}

void UIModuleDailyRewardView::AddListeners() {
  APanelController::AddListeners();
  finishDayBtn->clicked.Connect(this, &UIModuleDailyRewardView::SetupFinishDay);
  addDayBtn->clicked.Connect(this, &UIModuleDailyRewardView::Add1Day);
}

void UIModuleDailyRewardView::OnPropertiesSet() {
  EnsureTimeBar();
  scroller->ReloadData();
}

void UIModuleDailyRewardView::EnsureTimeBar() {
  // The bar is made once and starts hidden. Later calls return here, so a showing and
  // SetupFinishDay can both ask for it.
  if (timeBarView_) return;
  timeBarView_ = &Instantiate<TimeBarView>(*LoadResourceController::GetTimeBarView(), &Object());
  timeBarView_->Object().SetActive(false);
}

int UIModuleDailyRewardView::GetNumberOfCells() { return static_cast<int>(Days().size()); }

float UIModuleDailyRewardView::GetCellViewSize(int) { return kCellSize; }

Component& UIModuleDailyRewardView::GetCellView(RecyclingList& list, int dataIndex) {
  auto& card = list.TakeCell<DailyRewardView>(*LoadResourceController::GetDailyRewardView());
  card.Object().SetName(fmt::format("Cell {}", dataIndex));
  card.SetupView(
      Days()[dataIndex],
      std::bind_front(&UIModuleDailyRewardView::UpdateTimeView, Handle<UIModuleDailyRewardView>(this)),
      GetNumberOfCells());
  return card;
}

void UIModuleDailyRewardView::UpdateTimeView(int nextDay, bool completed, Handle<SceneObject> parent) {
  StartRoutine(PlaceTimeBar(nextDay, completed, parent));
}

Routine UIModuleDailyRewardView::PlaceTimeBar(int nextDay, bool completed, Handle<SceneObject> parent) {
  co_await EndOfFrame();
  // The request was made before the wait, so the bar or the card may be gone by now.
  if (!timeBarView_ || !parent) co_return;

  SceneObject& bar = timeBarView_->Object();
  // With 7 configured days and the calendar not completed, nextDay 6 still gets the bar, while 7
  // hides it.
  if (completed) {
    timeBarView_->StopCountDown();
  } else if (nextDay < GetNumberOfCells()) {
    bar.SetParent(parent.Get());
    // Clears the offset after the change of parent, so the bar sits at the new card's anchor
    // wherever it was before.
    bar.SetLocalPosition(Vec3(0));
    bar.SetActive(true);
    // The cards follow the new day: the countdown moves on, and the day that came can be claimed.
    timeBarView_->SetTimeADay([panel = Handle<UIModuleDailyRewardView>(this)] {
      // The callback runs long after this routine has ended, so it checks its handle to the panel
      // first.
      if (panel) panel->scroller->ReloadData();
    });
  } else {
    bar.SetActive(false);
  }
}

void UIModuleDailyRewardView::SetupFinishDay() {
  DataPlayer::GetModule<PlayerDailyReward>().SetNextDay();
  EnsureTimeBar();
}

void UIModuleDailyRewardView::Add1Day() { TimeManager::Ins()->Add1Day(); }

}  // namespace mergehold
