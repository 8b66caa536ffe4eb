// The components of the developer and example scenes.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddDevToolComponents(ComponentTypes& types);

}  // namespace mergehold
