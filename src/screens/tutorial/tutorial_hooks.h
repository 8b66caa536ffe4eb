// What other screens tell the tutorial.
#pragma once

#include "engine/core/runtime.h"

namespace mergehold {

/// A notice that the player should read first holds the tutorial back: no step starts while it holds, and
/// the saved step starts once it lets go. A step that runs when the hold begins is ended, to start again.
class TutorialHooks {
 public:
  static TutorialHooks& Current() { return Runtime::Get<TutorialHooks>(); }

  bool IsHeld() const { return held_; }
  void Hold(bool held) {
    if (held == held_) return;
    held_ = held;
    heldChanged.Emit(held);
  }

  Signal<bool> heldChanged;

 private:
  bool held_ = false;
};

}  // namespace mergehold
