// The components of the battle layer that templates may name.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddBattleComponents(ComponentTypes& types);

}  // namespace mergehold
