// The components of the daily quests and the daily reward, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddDailyComponents(ComponentTypes& types);

}  // namespace mergehold
