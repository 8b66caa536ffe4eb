// The components of the gift-code panel, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddGiftCodeComponents(ComponentTypes& types);

}  // namespace mergehold
