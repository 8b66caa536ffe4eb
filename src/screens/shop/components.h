// The components of the shop window, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddShopComponents(ComponentTypes& types);

}  // namespace mergehold
