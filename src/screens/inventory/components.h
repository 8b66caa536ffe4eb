// The components of the inventory and its grids, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddInventoryComponents(ComponentTypes& types);

}  // namespace mergehold
