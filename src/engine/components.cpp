#include "engine/components.h"

#include "engine/assets/template.h"
#include "engine/audio/components.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"

namespace mergehold {

void AddEngineComponents(ComponentTypes& types) {
  types.Add<Camera, SortingGroup>();
  AddAudioComponents(types);
}

}  // namespace mergehold
