// The engine's components, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddEngineComponents(ComponentTypes& types);

}  // namespace mergehold
