// The components of the battle's pools that templates may name.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddPoolComponents(ComponentTypes& types);

}  // namespace mergehold
