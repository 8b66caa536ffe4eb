// The battle: who is in it, and the pass that picks targets, starts rounds and judges the outcome.
#pragma once

#include "battle/characters/ally.h"
#include "battle/flow/process_controller.h"

namespace mergehold {

class RollSlot;

class GamePlayController : public Component, public SingleInstance<GamePlayController> {
 public:
  /// From the end of the fight to the result panel.
  static constexpr float kResultDelay = 2;

  static void Describe(Fields<GamePlayController>& fields);

  void AddAlly(Ally& ally);
  /// Takes a hero off the field and out of every enemy's targets.
  void RemoveAlly(Ally& ally);
  bool ContainAlly(const Ally& ally) const;
  /// Takes an enemy out of the battle and out of every hero's targets.
  void RemoveEnemy(Enemy& enemy);

  /// The first field slot that is empty or holds a dead hero, whom it then clears away; else null.
  RollSlot* GetRollSlot();
  /// Empties the field slot of that hero.
  void UpdateSlot(const Ally& ally);

  /// Judges the stage, a win before a loss. It also starts the next round when the last one is spent.
  bool IsGameOver();
  bool IsAllTargetDie() const;
  bool IsFightFinish() const { return fightFinish; }
  void ShowBattleResult();

  Handle<GamePlayProcessController> processController;
  Handle<SceneObject> enemyContainer;
  /// Holds the keep and the field. Its units are the world's.
  Handle<SceneObject> allyContainer;
  /// The field slots.
  std::vector<Handle<RollSlot>> allySlots;

  EnemyList enemyList;
  /// The heroes on the field: the only ones that fight and carry auras.
  std::vector<Handle<Ally>> towerList;
  /// What the enemies come for.
  std::vector<Handle<Ally>> targetList;

  bool fightFinish = false;
  bool isWin = false;
  bool isSpawning = false;
  /// The prepare countdown has ended.
  bool isStartGame = false;
  /// Fighters fight, but no round starts and nothing is judged.
  bool isTesting = false;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void SetupFight();
  void UpdateTargets();
  void ClearDeadEnemies();
  void Win();
  void Lose();

  /// The parent of the field slots.
  Handle<SceneObject> allyAnchor;
};

}  // namespace mergehold
