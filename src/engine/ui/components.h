// The interface components, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddInterfaceComponents(ComponentTypes& types);

}  // namespace mergehold
