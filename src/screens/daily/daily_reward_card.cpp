/*
 * Shows one day of the daily reward and lets the player claim it. `SetupView` must come first,
 * because the other methods read the day through `data_`. The card stores no state of its own: it
 * asks the data each time, so after a claim it only has to draw itself again.
 */
#include "screens/daily/daily_reward_card.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/config/economy_tables.h"
#include "game/config/r.h"
#include "screens/popups/reward_toast.h"

namespace mergehold {

void DailyRewardView::Describe(Fields<DailyRewardView>& fields) {
  fields.Required("rewardAnchor", &DailyRewardView::rewardAnchor);
  fields.Required("timeAnchor", &DailyRewardView::timeAnchor);
  fields.Required("dayText", &DailyRewardView::dayText);
  fields.Required("receivedCard", &DailyRewardView::receivedCard);
  fields.Required("openedCard", &DailyRewardView::openedCard);
  fields.Required("receivedMark", &DailyRewardView::receivedMark);
  fields.Required("lockMark", &DailyRewardView::lockMark);
  fields.Required("claimBtn", &DailyRewardView::claimBtn);
}

void DailyRewardView::OnCreate() { claimBtn->clicked.Connect(this, &DailyRewardView::ClaimReward); }

void DailyRewardView::SetupView(const DailyRewardData& data, CountDownAction timeCountDownAction,
                                int maxDay) {
  // Only the address is kept, so the data must outlive the card's use of it.
  data_ = &data;
  timeCountDownAction_ = std::move(timeCountDownAction);
  maxDay_ = maxDay;
  SetupIconViews();
  SetupUI();
}

void DailyRewardView::SetupIconViews() {
  iconViews_.Show(*rewardAnchor, GetRewards());
  // The ticks are set after `Show`, on the icons it has just put up.
  for (const Handle<IconView>& view : iconViews_.Shown()) view->SetActiveIconTick(IsReceived());
}

void DailyRewardView::SetupUI() {
  const int day = data_->id;
  const bool received = IsReceived();
  const bool claimable = data_->IsReceivable();
  const bool next = data_->IsNextDay();

  dayText->SetText(fmt::format("{} {}", R::daily_reward::day_only(), day));
  receivedCard->SetActive(!claimable);
  openedCard->SetActive(claimable);
  claimBtn->Object().SetActive(claimable);
  receivedMark->SetActive(received);
  // The lock is for the days left over: not received, not claimable and not next in line.
  lockMark->SetActive(!received && !claimable && !next);
  // A recycled card may still hold the countdown of the day that it showed before.
  timeAnchor->SetActive(next);
  if (next) {
    // Passes the day counted from 0, so day 3 gives 2. The flag is true only if this card is the
    // last day and has been received.
    timeCountDownAction_(day - 1, received && day == maxDay_, timeAnchor);
  }
}

void DailyRewardView::ClaimReward() {
  // `Claim` runs only for a receivable day, and the toast appears only if it succeeds; the card is
  // drawn again either way.
  const bool pays = data_->IsReceivable() && data_->Claim();
  SetupUI();
  SetupIconViews();
  if (pays) ShowRewardToast(GetRewards());
}

const std::vector<Reward>& DailyRewardView::GetRewards() const { return data_->rewards; }

bool DailyRewardView::IsReceived() const { return data_->IsReceived(); }

}  // namespace mergehold
