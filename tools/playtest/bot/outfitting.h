// How the bot picks its heroes and spends on them.
#pragma once

#include "playtest/driver.h"

namespace mergehold::bot {

/// From the home screen: gives the line-up the rarest items, sells the rest, and spends the coins on levels.
void Outfit(Driver& game);

/// From the home screen: puts an owned hero into that slot of the line-up, unless it is in the line-up
/// already.
void SwapIn(Driver& game, int heroId, int slot);

/// The line-up's mean level.
int LineUpLevel();

}  // namespace mergehold::bot
