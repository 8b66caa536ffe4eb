/*
 * Adds the three component types of the test panel to the given registry.
 */
#include "devtools/test_panel/components.h"

#include "devtools/test_panel/test_panel.h"
#include "engine/assets/template.h"

namespace mergehold {

void AddTestPanelComponents(ComponentTypes& types) { types.Add<UIGamePlayTest, AllyTest, TestPanelSwitch>(); }

}  // namespace mergehold
