#include "widgets/time_bar_view.h"

#include "engine/ui/text.h"
#include "game/clock/time_manager.h"
#include "game/player/player_time.h"

namespace mergehold {
namespace {

constexpr std::string_view kNoTime = "--:--:--";

}  // namespace

void TimeBarView::Describe(Fields<TimeBarView>& fields) {
  fields.Required("timeCountDown", &TimeBarView::timeCountDown);
  fields.Optional("bgDark", &TimeBarView::bgDark);
  fields.Optional("color", &TimeBarView::color);
}

void TimeBarView::OnCreate() { timeCountDown->color = color; }

void TimeBarView::ActiveBgDark(bool on) {
  if (bgDark) bgDark->SetActive(on);
}

void TimeBarView::SetTimeNoCountDown(std::string_view text) { timeCountDown->SetText(text); }

void TimeBarView::SetTimeADay(std::function<void()> onNextDay) {
  if (!TimeManager::IsTimeKnown()) timeCountDown->SetText(kNoTime);
  Start(-1, CountToNextDay());
  onNextDay_ = std::move(onNextDay);
  // Before the time is fetched too, since the fetch may turn the day that is on show.
  if (const Handle<TimeManager> clock = TimeManager::Ins())
    clock->dayTurned.Connect(this, &TimeBarView::OnDayTurned);
}

Routine TimeBarView::CountToNextDay() {
  const auto timeIsKnown = &TimeManager::IsTimeKnown;
  co_await Until(timeIsKnown);
  // From the clock: one turned back waits the whole way to the turn after the last time online.
  const int64_t wait = DataPlayer::GetModule<PlayerTime>().GetTimeToNextDay();
  timeCountDown->SetText(TimeUtils::ToTimeSpanString(wait));
  // At zero it waits for the clock, which turns the day at that second of its own, unless it has stopped at
  // the end of the year 9999.
  co_await TimeUtils::TimeCountDown(timeCountDown, wait, nullptr);
  const auto timeIsLost = [] { return !TimeManager::IsTimeKnown(); };
  co_await Until(timeIsLost);
  timeCountDown->SetText(kNoTime);
}

void TimeBarView::OnDayTurned() {
  if (!onNextDay_) return;
  // The owner may start another countdown, or stop this one, from its callback.
  const std::function<void()> onNextDay = *onNextDay_;
  SetTimeADay(onNextDay);
  if (onNextDay) onNextDay();
}

void TimeBarView::SetTimeWithMileStone(int64_t seconds, std::function<void()> callBackLoop) {
  if (countDown_ && !callBackLoop) return;
  Start(seconds, TimeUtils::TimeCountDown(timeCountDown, seconds, std::move(callBackLoop)));
}

void TimeBarView::Start(int64_t seconds, Routine countDown) {
  if (countDown_) countDown_->Stop();
  StopFollowingTheDay();
  // The routine first writes after a second, and until then the label would be blank or stale.
  if (seconds >= 0) timeCountDown->SetText(TimeUtils::ToTimeSpanString(seconds));

  countDown_.emplace();
  const RunningRoutine started = StartRoutine(std::move(countDown));
  // A countdown of 0 has called back by now, and its callback may have started or stopped one in turn.
  if (started.IsRunning()) countDown_ = started;
}

void TimeBarView::StopFollowingTheDay() {
  onNextDay_.reset();
  if (const Handle<TimeManager> clock = TimeManager::Ins()) clock->dayTurned.Disconnect(this);
}

void TimeBarView::StopCountDown() {
  if (countDown_) {
    countDown_->Stop();
    countDown_.reset();
    timeCountDown->SetText("");
  }
  StopFollowingTheDay();
  Object().SetActive(false);
}

}  // namespace mergehold
