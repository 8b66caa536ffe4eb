// The components of the fighters that templates may name.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddCharacterComponents(ComponentTypes& types);

}  // namespace mergehold
