// One day of the login calendar.
#pragma once

#include "widgets/icon_view.h"

namespace mergehold {

class Button;
struct DailyRewardData;

class DailyRewardView : public Component {
 public:
  /// How the card of the next day asks for the countdown to be put under `parent`.
  using CountDownAction = std::function<void(int nextDay, bool completed, Handle<SceneObject> parent)>;

  static void Describe(Fields<DailyRewardView>& fields);

  void SetupView(const DailyRewardData& data, CountDownAction timeCountDownAction, int maxDay);
  void SetupIconViews();
  void SetupUI();
  /// Pays only a day that has come and is not yet received, whatever the card shows.
  void ClaimReward();

  const std::vector<Reward>& GetRewards() const;
  bool IsReceived() const;

 private:
  void OnCreate() override;

  Handle<SceneObject> rewardAnchor;
  Handle<SceneObject> timeAnchor;
  Handle<Text> dayText;
  Handle<SceneObject> receivedCard;  ///< Also covers a day that is still to come.
  Handle<SceneObject> openedCard;
  Handle<SceneObject> receivedMark;
  Handle<SceneObject> lockMark;
  Handle<Button> claimBtn;

  const DailyRewardData* data_ = nullptr;
  CountDownAction timeCountDownAction_;
  int maxDay_ = 0;
  RewardIcons iconViews_;
};

}  // namespace mergehold
