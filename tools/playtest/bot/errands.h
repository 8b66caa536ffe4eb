// What the bot collects between battles, all of it free. Each errand begins and ends on the home screen.
#pragma once

#include "playtest/driver.h"

namespace mergehold::bot {

/// Claims the calendar's days, the finished quests and the chests that they fill.
void ClaimDailies(Driver& game);

/// Takes the free draws, and spends the gems on item chests.
void OpenChests(Driver& game);

/// Greets the hero whose research has ended, and starts the next one.
void Recruit(Driver& game);

}  // namespace mergehold::bot
