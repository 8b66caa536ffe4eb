// A plain bot that plays the campaign. It looks at the game's state as a player looks at the screen, and acts
// only through the pointer.
#pragma once

#include <optional>

#include "playtest/bot/fight.h"

namespace mergehold::bot {

struct StageRecord {
  int stage = 0;
  int day = 1;
  int tries = 0;
  int heroLevel = 0;
  BattleRecord lastTry;
};

/// Hears of each stage as soon as the bot is done with it.
using StageListener = std::function<void(const StageRecord&)>;

/// From the third map on, this hero takes that slot of the line-up. It is given, at level 1, if the bot has
/// not come by it yet.
struct Swap {
  int heroId = 0;
  int slot = 0;
};

/// Starts the game on a new account and plays until the campaign is finished, which is the answer, or until
/// the bot has lost one stage so often that anybody would give up.
bool PlayCampaign(Driver& game, const StageListener& report, std::optional<Swap> swap = std::nullopt);

/// Fights each stage once, each with a new account that is put straight onto that stage and spends nothing.
void TryEachStage(Driver& game, Effort effort, const StageListener& report);

/// The table that playtest prints.
std::string TableHeading();
std::string TableRow(const StageRecord& record);

}  // namespace mergehold::bot
