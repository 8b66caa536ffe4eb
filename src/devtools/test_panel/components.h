// The components of the battle's test panel.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddTestPanelComponents(ComponentTypes& types);

}  // namespace mergehold
