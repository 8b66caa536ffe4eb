// The components of the outside services' wrappers, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddServiceComponents(ComponentTypes& types);

}  // namespace mergehold
