#include "framework/components.h"

#include "engine/assets/template.h"
#include "framework/util/event_dispatcher.h"

namespace mergehold {

void AddFrameworkComponents(ComponentTypes& types) { types.Add<EventDispatcher>(); }

}  // namespace mergehold
