// The framework's components, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddFrameworkComponents(ComponentTypes& types);

}  // namespace mergehold
