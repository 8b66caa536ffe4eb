// The components of the tutorial, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddTutorialComponents(ComponentTypes& types);

}  // namespace mergehold
