// The battle's HUD: the roll and board buttons, the countdowns, the round counter and the way out.
#pragma once

#include "engine/scene/component.h"
#include "game/economy/resource.h"

namespace mergehold {

class Button;
class MoneyBarRequireView;
class Text;

class UIGamePlayController : public Component {
 public:
  /// The first roll is free, and each one makes the next dearer by this many summon points.
  static constexpr int kRollCostStep = 10;

  static void Describe(Fields<UIGamePlayController>& fields);

  /// Counts the seconds to prepare, then calls `spawnEnemy` and starts the fight.
  Routine CountDown(std::function<void()> spawnEnemy);
  /// Announces a round; all but the first after a short countdown.
  Routine OnInit(int round);
  void SetInfo(int finalRound, int currentRound, int maxEnemy);
  /// Hides the round's label.
  void AfterInit();
  void ResetCountARound() { countARound_ = 0; }

  void OnRollCharacter();
  void OnClickAutoMerge();
  void OnClickAutoFill();
  /// Asks whether to leave the battle.
  void OnBack();
  /// Shows or hides the board's buttons together.
  void OnHideAll(bool isActive);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Resource RollCost() const;
  void UpdateRollCost();
  void UpdateAutoMergeBtn();
  void OnEnemyDie();
  void UpdateEnemyCount();

  Handle<Text> countDown, roundText, timeRoundText, enemyCountText;
  Handle<MoneyBarRequireView> rollRequireView;
  Handle<Button> rollBtn, autoMerge, autoFill, backBtn;
  Handle<SceneObject> autoMergeMark, sellBtn;

  int count_ = 0;        ///< Rolls paid in this battle.
  int countARound_ = 0;  ///< Deaths in this round.
  int finalRound_ = 0, currentRound_ = 0, maxEnemy_ = 0;
};

}  // namespace mergehold
