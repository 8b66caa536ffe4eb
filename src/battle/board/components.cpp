/*
 * Registers the merge board's controller, slot, row and sell bin types with `types`.
 */
#include "battle/board/components.h"

#include "battle/board/roll_controller.h"
#include "engine/assets/template.h"

namespace mergehold {

void AddBoardComponents(ComponentTypes& types) {
  types.Add<RollController, RollSlot, RollSlotList, SellRollSlot>();
}

}  // namespace mergehold
