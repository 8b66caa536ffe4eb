// The components of the home shell, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddHomeComponents(ComponentTypes& types);

}  // namespace mergehold
