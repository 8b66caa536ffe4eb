/*
 * Registers the recruit window, the panels of its steps and the boost button in a single call.
 */
#include "screens/recruit/components.h"

#include "engine/assets/template.h"
#include "screens/recruit/recruit_window.h"
#include "screens/recruit/research_panel.h"

namespace mergehold {

void AddRecruitComponents(ComponentTypes& types) {
  types.Add<UIModuleRecruitHero, UIFindingHero, UIMainRecruit, ButtonRecruitHero, UIResultRecruit>();
}

}  // namespace mergehold
