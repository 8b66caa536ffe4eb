// The components of the recruit window, as templates name them.
#pragma once

namespace mergehold {

class ComponentTypes;

void AddRecruitComponents(ComponentTypes& types);

}  // namespace mergehold
