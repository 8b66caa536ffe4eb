// The components of the battle's HUD that templates may name.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddHudComponents(ComponentTypes& types);

}  // namespace mergehold
