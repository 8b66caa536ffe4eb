// How the bot plays one battle.
#pragma once

#include "playtest/driver.h"

namespace mergehold::bot {

struct BattleRecord {
  bool won = false;
  float seconds = 0;
  int keepPercent = 0;
  int bestStar = 0;
  int rolls = 0;
  /// The longest time, from the first round on, without an enemy in view.
  float longestLull = 0;
  /// The longest time, from the first round on, without the points for a roll.
  float longestShortage = 0;
};

enum class Effort { Plays, Watches };

/// Goes from the open line-up panel into the battle, and stays until its result is on show.
BattleRecord Fight(Driver& game, Effort effort);

}  // namespace mergehold::bot
