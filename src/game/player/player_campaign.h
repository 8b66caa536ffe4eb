// How far the player has come in the campaign.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

struct PlayerCampaignSaveLoad {
  static void Describe(Fields<PlayerCampaignSaveLoad>& fields);

  int lastStagePass = 0;
  bool isAutoMerge = false;
};

class PlayerCampaign : public PlayerModule<PlayerCampaignSaveLoad> {
 public:
  static constexpr int kNothingPassed = 101000;
  static constexpr int kNoStage = -1;

  PlayerCampaign();

  /// A stage of the tables, or `kNothingPassed`: one stored beyond them is read as the highest below it.
  int GetLastStagePass() const { return record_.lastStagePass; }
  /// Records the stage and saves. One below the record becomes the current stage instead.
  void SetLastStagePass(int stage);
  /// The map of the next stage; after the last stage, one more than the last map.
  int GetMapIdLastStagePass() const;

  /// The stage picked in this run. It is never saved.
  int GetCurrentStage() const { return currentStage_; }
  void SetCurrentStage(int stage) { currentStage_ = stage; }
  void SetDefaultMapPick() { currentStage_ = kNoStage; }
  /// The map of the current stage, or 0.
  int GetMapPick() const;
  bool IsPickMap() const { return GetMapPick() > 0; }

  bool GetAutoMerge() const { return record_.isAutoMerge; }
  /// Flips the flag. It reaches the store with the next stage recorded.
  void SetAutoMerge() { record_.isAutoMerge = !record_.isAutoMerge; }

 private:
  int currentStage_ = kNoStage;
};

}  // namespace mergehold
