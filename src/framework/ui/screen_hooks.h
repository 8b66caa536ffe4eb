// What screens ask of the game above them.
#pragma once

#include "engine/core/runtime.h"

namespace mergehold::inline Talvor::inline UIFramework {

/// The sound manager and the home screen connect to these. Without them, screens open silently over nothing.
struct ScreenHooks {
  static ScreenHooks& Current() { return Runtime::Get<ScreenHooks>(); }

  void FadeHome(bool covered) const { (covered ? fadeHomeOut : fadeHomeIn).Emit(); }

  Signal<> playOpenSound;
  Signal<> playCloseSound;
  /// A screen with `ImpactUiMain` begins to cover the home screen, or to uncover it.
  Signal<> fadeHomeOut;
  Signal<> fadeHomeIn;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
