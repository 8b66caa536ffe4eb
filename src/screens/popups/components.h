// The components of the popups, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddPopupComponents(ComponentTypes& types);

}  // namespace mergehold
