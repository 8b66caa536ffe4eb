/*
 * Registers the tutorial's manager and its four steps, so that templates can name them as
 * components.
 */
#include "screens/tutorial/components.h"

#include "engine/assets/template.h"
#include "screens/tutorial/tutorial_manager.h"
#include "screens/tutorial/tutorial_steps.h"

namespace mergehold {

void AddTutorialComponents(ComponentTypes& types) {
  types.Add<TutorialManager, TutorialStep1, TutorialStep2, TutorialStep3, TutorialStep4>();
}

}  // namespace mergehold
