// The audio components, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddAudioComponents(ComponentTypes& types);

}  // namespace mergehold
