// The components of the gacha, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddGachaComponents(ComponentTypes& types);

}  // namespace mergehold
