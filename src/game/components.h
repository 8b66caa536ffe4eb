// The components of the game layer that templates may name.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddGameComponents(ComponentTypes& types);

}  // namespace mergehold
