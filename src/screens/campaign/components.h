// The components of the campaign's screens, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddCampaignComponents(ComponentTypes& types);

}  // namespace mergehold
