// What the merge board tells the tutorial.
#pragma once

#include "engine/core/runtime.h"
#include "game/player/player_tutorial.h"

namespace mergehold {

/// They are raised only while the tutorial is at its merge step.
struct BoardHooks {
  /// The tutorial's last step. Until it is done, the battle does not start by itself.
  static constexpr int kMergeStep = static_cast<int>(TutorialStep::Merge);

  static BoardHooks& Current() { return Runtime::Get<BoardHooks>(); }
  static bool IsMergeStep() { return DataPlayer::GetModule<PlayerTutorial>().IsAt(TutorialStep::Merge); }

  /// After a roll, the first two field slots both hold a hero.
  Signal<> readyToMerge;
  /// A drag has begun on a slot, be it empty or not.
  Signal<> dragBegan;
  /// After a roll, the wallet cannot pay for another.
  Signal<> outOfRolls;
};

}  // namespace mergehold
