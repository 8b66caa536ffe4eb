/*
 * Registers the battle's components by handing the one registry to pools, characters, flow, board
 * and HUD in turn.
 */
#include "battle/components.h"

#include "battle/board/components.h"
#include "battle/characters/components.h"
#include "battle/flow/components.h"
#include "battle/hud/components.h"
#include "battle/pools/components.h"

namespace mergehold {

void AddBattleComponents(ComponentTypes& types) {
  AddPoolComponents(types);
  AddCharacterComponents(types);
  AddFlowComponents(types);
  AddBoardComponents(types);
  AddHudComponents(types);
}

}  // namespace mergehold
