// The components of all the menu screens, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddScreenComponents(ComponentTypes& types);

}  // namespace mergehold
