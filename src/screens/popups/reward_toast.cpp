/*
 * Passes a list of rewards to the toast panel, which shows them as icons at its anchor whenever
 * its properties are set.
 */
#include "screens/popups/reward_toast.h"

#include "framework/ui/ui_frame.h"

namespace mergehold {

void UIShowRewardPanel::Describe(Fields<UIShowRewardPanel>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("rewardAnchor", &UIShowRewardPanel::rewardAnchor);
}

void UIShowRewardPanel::OnPropertiesSet() { iconViews_.Show(*rewardAnchor, Properties().rewards); }

void ShowRewardToast(std::vector<Reward> rewards) {
  // Without a frame the list is dropped, and the caller is not told.
  if (const Handle<UIFrame> frame = UIFrame::Instance()) {
    frame->ShowPanel(PanelIds::ShowToastReward, ToastRewardProperties(std::move(rewards)));
  }
}

}  // namespace mergehold
