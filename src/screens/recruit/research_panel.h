// The middle step of recruiting: choosing the boosts, paying, and waiting for the research.
#pragma once

#include "widgets/price_views.h"

namespace mergehold {

class Button;
class TimeBarView;
class UIModuleCharacterInfoView;

/// One boost on offer, with its price.
class ButtonRecruitHero : public Component {
 public:
  static void Describe(Fields<ButtonRecruitHero>& fields);

  void InitData(int id, std::string_view label, const Resource& consume, std::function<void()> action);
  void SetActiveIconTick(int currentId);
  /// A locked button takes no clicks, and is dimmed unless it is ticked.
  void SetLocked(bool locked);

 private:
  Handle<Button> btnClick;
  Handle<Text> content;
  Handle<SceneObject> iconTick;
  Handle<MoneyBarRequireView> require;

  int id_ = 0;
};

/// The boost buttons are built from the table, as "time_boost_0", "rate_boost_0" and so on.
class UIMainRecruit : public Component {
 public:
  static void Describe(Fields<UIMainRecruit>& fields);

  /// Shows the found hero with a preview of the chosen boosts. The research will be timed from this moment,
  /// or, while the time is unknown and the research cannot begin, from the moment that it becomes known.
  void ShowOffer();
  /// Shows the running research, or rolls it when its time has passed.
  void UpdateCollection();

  Signal<> stateChanged;

 private:
  void OnCreate() override;

  void BuildBoosts();
  void UpdateUI();
  void UpdateTicks();
  void Preview();
  void ShowChance(int boughtPoints);
  Routine ShowOfferOnceTimeIsKnown();

  Resource Price() const;
  void OnClickResearch();
  void OnResearch();
  void OnFinishTime();

  Handle<UIModuleCharacterInfoView> characterInfo;
  Handle<Button> researchBtn;
  Handle<MoneyBarRequireView> totalPrice;
  /// Takes the button's place while the research runs.
  Handle<SceneObject> researchingNote;
  const Template* boostButton = nullptr;
  Handle<SceneObject> buyTimeParent, buyRateParent;
  Handle<TimeBarView> timeCountDown;
  Handle<Text> rateSuccessText;

  ViewList<ButtonRecruitHero> timeRateBtns_, buyRateBtns_;
  int idTime_ = 0;
  int idRate_ = 0;
  int64_t offeredAt_ = 0;
  RunningRoutine waitingForTime_;
};

}  // namespace mergehold
