// Keeps what cannot be taken back from happening while the save cannot hold its outcome.
#pragma once

#include "engine/platform/preferences.h"
#include "game/config/r.h"

namespace mergehold {

/// The save notice's first line for a problem: why nothing is saved.
R::Key SaveProblemReason(SaveProblem problem);

/// Commits `value` under `key` now, a small record of what is about to spend a code or money outside the
/// game, with room kept in the save for the commit of what that brings, and true when both hold. Otherwise
/// the player is told why, that the disk is full or nearly so, and the caller leaves undone what would leave
/// the game: a crash before room comes back would lose what it brought.
bool SaveHolds(std::string_view key, std::string value);

}  // namespace mergehold
