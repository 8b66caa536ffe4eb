/*
 * Registers the component classes of the campaign's screens, views as well as panels, with the
 * given type list.
 */
#include "screens/campaign/components.h"

#include "engine/assets/template.h"
#include "screens/campaign/map_picker.h"
#include "screens/campaign/mode_picker.h"
#include "screens/campaign/result_panel.h"
#include "screens/campaign/snap.h"
#include "screens/campaign/stage_list.h"
#include "screens/campaign/world_centre.h"
#include "screens/campaign/world_window.h"

namespace mergehold {

void AddCampaignComponents(ComponentTypes& types) {
  // A new component of these screens belongs in this list, and its header among the includes,
  // since the template needs the full type.
  types.Add<UIModuleWorld, UICenterWorld, UILeftWorld, UIRightWorld, Snap, UIModuleMapCampaign,
            CampaignMapView, UIModuleModeCampaign, CampaignModeView, UIModuleStageCampaign, CampaignStageView,
            UIModuleResultCampaign>();
}

}  // namespace mergehold
