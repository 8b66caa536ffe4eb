// The components of the merge board that templates may name.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddBoardComponents(ComponentTypes& types);

}  // namespace mergehold
