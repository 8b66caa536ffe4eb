/*
 * Runs the stamina countdown and opens the settings panel. InitData starts a short wait for the
 * clock, and InitOrUpdateView then shows or hides the countdown. The ReduceStamina event leads to
 * the same update.
 */
#include "screens/home/top_bar.h"

#include "engine/ui/button.h"
#include "framework/ui/ui_frame.h"
#include "framework/util/event_dispatcher.h"
#include "game/clock/time_manager.h"
#include "game/player/player_money.h"
#include "game/player/player_time.h"
#include "widgets/time_bar_view.h"

namespace mergehold {
namespace {

constexpr float kClockPatienceSeconds = 3;

bool StaminaIsMax() { return DataPlayer::GetModule<PlayerMoney>().StaminaIsMax(); }

}  // namespace

void UITopHomeMain::Describe(Fields<UITopHomeMain>& fields) {
  fields.Required("moneyBarContainer", &UITopHomeMain::moneyBarContainer);
  fields.Optional("staminaTimeView", &UITopHomeMain::staminaTimeView);
  fields.Required("setting", &UITopHomeMain::setting);
}

void UITopHomeMain::OnCreate() {
  RegisterListener(this, EventID::ReduceStamina, &UITopHomeMain::InitOrUpdateView);
}

void UITopHomeMain::InitData() {
  moneyBarContainer->SetActive(true);
  setting->clicked.Connect(this, [] { UIFrame::Instance()->ShowPanel(PanelIds::Setting); });
  // Full stamina has nothing to count. The event registered in OnCreate brings the countdown up
  // once stamina is spent.
  if (StaminaIsMax()) return;
  // The wait starts at once and is stopped three seconds later. If the clock is still unknown by
  // then, the countdown is left to the next ReduceStamina event.
  CallAfter(kClockPatienceSeconds,
            [waiting = StartRoutine(ShowCountdownOnceTimeIsKnown())]() mutable { waiting.Stop(); });
}

Routine UITopHomeMain::ShowCountdownOnceTimeIsKnown() {
  const auto timeIsKnown = &TimeManager::IsTimeKnown;
  co_await Until(timeIsKnown);
  InitOrUpdateView();
}

void UITopHomeMain::InitOrUpdateView() {
  const int64_t seconds = DataPlayer::GetModule<PlayerTime>().GetTimeCountDownStamina();
  // A negative time leaves the view as it was.
  if (seconds < 0 || !staminaTimeView) return;
  const bool refilling = !StaminaIsMax();
  staminaTimeView->Object().SetActive(refilling);
  // The callback reads the time afresh, so one countdown follows another until stamina is full.
  if (refilling) staminaTimeView->SetTimeWithMileStone(seconds, [this] { InitOrUpdateView(); });
}

}  // namespace mergehold
