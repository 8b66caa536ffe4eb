#include "widgets/time_bar_view.h"

#include "engine/ui/text.h"
#include "game/clock/time_utils.h"

namespace mergehold {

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

void TimeBarView::SetTimeADay(int64_t currentTime) {
  if (countDown_) return;
  Start(TimeUtils::NextMidNightTimeStamp(currentTime) - currentTime,
        TimeUtils::TimeCountDownADay(timeCountDown, currentTime));
}

void TimeBarView::SetTimeWithMileStone(int64_t seconds, std::function<void()> callBackLoop) {
  if (countDown_ && !callBackLoop) return;
  Start(seconds, TimeUtils::TimeCountDown(timeCountDown, seconds, std::move(callBackLoop)));
}

void TimeBarView::Start(int64_t seconds, Routine countDown) {
  if (countDown_) countDown_->Stop();
  // The routine first writes after a second, and until then the label would be blank or stale.
  if (seconds >= 0) timeCountDown->SetText(TimeUtils::ToTimeSpanString(seconds));

  countDown_.emplace();
  const RunningRoutine started = StartRoutine(std::move(countDown));
  // A countdown of 0 has called back by now, and its callback may have started or stopped one in turn.
  if (started.IsRunning()) countDown_ = started;
}

void TimeBarView::StopCountDown() {
  if (countDown_) {
    countDown_->Stop();
    countDown_.reset();
    timeCountDown->SetText("");
  }
  Object().SetActive(false);
}

}  // namespace mergehold
