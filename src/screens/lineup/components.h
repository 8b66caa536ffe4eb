// The components of the line-up panel, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddLineUpComponents(ComponentTypes& types);

}  // namespace mergehold
