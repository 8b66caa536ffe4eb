// The rounds of a stage.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class UIGamePlayController;
struct CampaignStageData;
struct LevelGamePlayData;

/// The stage after the last one passed; once all are passed, the last one again.
const CampaignStageData& StageToFight();

class GamePlayProcessController : public Component {
 public:
  static void Describe(Fields<GamePlayProcessController>& fields);

  /// Starts the battle with its prepare countdown.
  void InitData();
  /// Starts the next round, if one is left.
  void SpawnEnemy();
  void StopSpawnEnemy() { spawnEnemy_.Stop(); }
  /// Whether every round has been spawned.
  bool IsLastRound() const;

 private:
  void OnDisable() override;
  int RoundCount() const;
  Routine SpawnRound();

  Handle<UIGamePlayController> uiGamePlayController;

  int round_ = 1;  ///< The round to spawn next.
  const LevelGamePlayData* levelGamePlay_ = nullptr;
  RunningRoutine spawnEnemy_, countDown_;
};

}  // namespace mergehold
