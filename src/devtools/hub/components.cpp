/*
 * Adds the component types of the demo hub to the given registry in a single call.
 */
#include "devtools/hub/components.h"

#include "devtools/hub/ads_window.h"
#include "devtools/hub/demo_all_ui.h"
#include "devtools/hub/hub_window.h"
#include "engine/assets/template.h"

namespace mergehold {

void AddHubComponents(ComponentTypes& types) {
  types.Add<DemoAllUI, HubBackButton, UIModuleHomeMainDemo, UIAdsDemo>();
}

}  // namespace mergehold
