// The local stand-ins for the outside services.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddStandInComponents(ComponentTypes& types);

/// Puts a stand-in behind each of the interfaces of screens/services.
void ProvideStandInServices();

}  // namespace mergehold
