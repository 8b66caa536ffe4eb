// The components of the demo hub.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddHubComponents(ComponentTypes& types);

}  // namespace mergehold
