// The components of the battle's flow that templates may name.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddFlowComponents(ComponentTypes& types);

}  // namespace mergehold
