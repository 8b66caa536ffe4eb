// What the merge board tells the tutorial.
#pragma once

#include "engine/core/runtime.h"

namespace mergehold {

/// They are raised only while the saved step is `kMergeStep`.
struct BoardHooks {
  /// The tutorial's last step. Until it is done, the battle does not start by itself.
  static constexpr int kMergeStep = 4;

  static BoardHooks& Current() { return Runtime::Get<BoardHooks>(); }

  /// After a roll, the first two field slots both hold a hero.
  Signal<> readyToMerge;
  /// A drag has begun on a slot, be it empty or not.
  Signal<> dragBegan;
  /// After a press of the roll button, the wallet cannot pay for another roll.
  Signal<> outOfRolls;
};

}  // namespace mergehold
