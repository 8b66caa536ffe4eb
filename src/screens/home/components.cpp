/*
 * Registers the home screen's component types through one call, so that whoever sets up the type
 * list need not know them.
 */
#include "screens/home/components.h"

#include "engine/assets/template.h"
#include "screens/home/bottom_bar.h"
#include "screens/home/button_base.h"
#include "screens/home/home_main.h"
#include "screens/home/top_bar.h"

namespace mergehold {

void AddHomeComponents(ComponentTypes& types) {
  types.Add<ButtonBase, ButtonOnOff, UIModuleHomeMain, UIBottomHomeMain, UITopHomeMain>();
}

}  // namespace mergehold
