// The components of the example scenes.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddExampleComponents(ComponentTypes& types);

}  // namespace mergehold
