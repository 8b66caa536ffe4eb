#include "screens/components.h"

#include "screens/inventory/components.h"

namespace mergehold {

void AddScreenComponents(ComponentTypes& types) { AddInventoryComponents(types); }

}  // namespace mergehold
