/*
 * Registers the components that wrap the outside services, including the button reporter declared
 * beside the tracking manager, for use in templates.
 */
#include "screens/services/components.h"

#include "engine/assets/template.h"
#include "screens/services/ads_manager.h"
#include "screens/services/iap_manager.h"
#include "screens/services/tracking_manager.h"

namespace mergehold {

void AddServiceComponents(ComponentTypes& types) {
  types.Add<AdsManager, IAPManager, TrackingManager, AnalyticsEventButton>();
}

}  // namespace mergehold
