// The step of the tutorial that the player has reached.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

struct PlayerTutorialData {
  static void Describe(Fields<PlayerTutorialData>& fields);

  int currentStep = 0;
};

class PlayerTutorial : public PlayerModule<PlayerTutorialData> {
 public:
  PlayerTutorial();

  /// From 1.
  int GetStep() const { return record_.currentStep; }
  void SetStep(int step);
  void AddStep(int steps);
};

}  // namespace mergehold
