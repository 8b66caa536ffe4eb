// The components of the settings panel, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddSettingsComponents(ComponentTypes& types);

}  // namespace mergehold
