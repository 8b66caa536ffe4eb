// The login calendar: a card for each day, and one countdown that sits on the next day's card.
#pragma once

#include "engine/ui/recycling_list.h"
#include "framework/ui/panel_controller.h"

namespace mergehold {

class TimeBarView;

class UIModuleDailyRewardView : public APanelController<>, public ListDelegate {
 public:
  static void Describe(Fields<UIModuleDailyRewardView>& fields);

  /// Moves the countdown under `parent` at the end of the frame, or hides it when no day is left to wait for.
  void UpdateTimeView(int nextDay, bool completed, Handle<SceneObject> parent);

  /// For developers: unlocks the next day. The cards follow at the next showing.
  void SetupFinishDay();
  /// For developers: the next roll-over counts one more day.
  void Add1Day();

 private:
  void OnCreate() override;
  void AddListeners() override;
  void OnPropertiesSet() override;
  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  Component& GetCellView(RecyclingList& list, int dataIndex) override;

  void EnsureTimeBar();
  Routine PlaceTimeBar(int nextDay, bool completed, Handle<SceneObject> parent);

  Handle<RecyclingList> scroller;
  Handle<Button> finishDayBtn;
  Handle<Button> addDayBtn;

  Handle<TimeBarView> timeBarView_;
};

}  // namespace mergehold
