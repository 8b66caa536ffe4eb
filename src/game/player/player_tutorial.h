// The step of the tutorial that the player has reached.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

/// Saved by number. Any number past the last step means that the tutorial is over.
enum class TutorialStep { Campaign = 1, Fight, Roll, Merge };

struct PlayerTutorialData {
  static void Describe(Fields<PlayerTutorialData>& fields);

  int currentStep = 0;
};

class PlayerTutorial : public PlayerModule<PlayerTutorialData> {
 public:
  PlayerTutorial();

  /// From 1.
  int GetStep() const { return record_.currentStep; }
  bool IsAt(TutorialStep step) const { return GetStep() == static_cast<int>(step); }
  void SetStep(int step);
  void AddStep(int steps);
};

}  // namespace mergehold
