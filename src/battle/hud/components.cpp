/*
 * Adds the battle HUD's one component type, `UIGamePlayController`, to the given registry.
 */
#include "battle/hud/components.h"

#include "battle/hud/ui_game_play_controller.h"
#include "engine/assets/template.h"

namespace mergehold {

void AddHudComponents(ComponentTypes& types) { types.Add<UIGamePlayController>(); }

}  // namespace mergehold
