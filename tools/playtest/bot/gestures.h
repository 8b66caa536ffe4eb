// What the bot does with its finger on any screen.
#pragma once

#include "game/economy/resource.h"
#include "playtest/driver.h"

namespace mergehold::bot {

/// Taps a control once it can be reached and has come to rest, and lets whatever that opens appear.
void Press(Driver& game, std::string_view name);

/// Presses a control if it is on show, and answers whether it was.
bool PressIfShown(Driver& game, std::string_view name);

/// Swipes the list until the control comes into view, and presses it.
void PressInList(Driver& game, std::string_view list, std::string_view name);

/// Opens one of the home screen's tabs, unless it is open.
void OpenTab(Driver& game, std::string_view tab);

/// What the money bar shows.
int64_t Held(int money);
bool CanPay(const Resource& price);

}  // namespace mergehold::bot
