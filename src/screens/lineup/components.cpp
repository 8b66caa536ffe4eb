/*
 * Registers the line-up panel's four component types in one call, with the registry that the
 * caller passes.
 */
#include "screens/lineup/components.h"

#include "engine/assets/template.h"
#include "screens/lineup/lineup_panel.h"
#include "screens/lineup/lineup_slots.h"

namespace mergehold {

void AddLineUpComponents(ComponentTypes& types) {
  types.Add<UIModuleFoundation, UIModuleEquipmentCharacter, EquipmentFoundationView, FoundationView>();
}

}  // namespace mergehold
