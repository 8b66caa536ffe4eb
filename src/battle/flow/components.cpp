/*
 * Registers the components of the battle's flow, first those that run the fight and then those for
 * the view and backdrop.
 */
#include "battle/flow/components.h"

#include "battle/flow/battle_camera.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/generator.h"
#include "battle/flow/stat_modifier_controller.h"
#include "engine/assets/template.h"

namespace mergehold {

void AddFlowComponents(ComponentTypes& types) {
  types.Add<GamePlayController, GamePlayProcessController, Generator, StatModifierController>();
  types.Add<CameraShake, GamePlayScrollController, StageBackdrop, UIBgSetup>();
}

}  // namespace mergehold
