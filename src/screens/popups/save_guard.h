// Keeps what cannot be taken back from happening while the save cannot hold its outcome.
#pragma once

#include "engine/platform/preferences.h"
#include "game/config/r.h"

namespace mergehold {

/// The save notice's first line for a problem: why nothing is saved.
R::Key SaveProblemReason(SaveProblem problem);

/// True when the save takes writes now. Otherwise the player is told why, in the save notice's words, and
/// the caller leaves undone what would spend a code or money outside the game: a crash before room comes
/// back would lose what it brought. It works again once a write succeeds.
bool SaveCanHoldIt();

}  // namespace mergehold
