// The components of the shared widgets, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddWidgetComponents(ComponentTypes& types);

}  // namespace mergehold
