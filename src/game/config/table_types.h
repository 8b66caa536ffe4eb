// Every table class of the game, for the import.
#pragma once

#include "framework/csv/table_types.h"
#include "game/config/battle_tables.h"
#include "game/config/campaign_tables.h"
#include "game/config/economy_tables.h"
#include "game/config/gacha_table.h"
#include "game/config/quest_tables.h"
#include "game/config/shop_tables.h"
#include "game/config/stat_tables.h"

namespace mergehold {

void AddGameTables(TableTypes& types);

}  // namespace mergehold
