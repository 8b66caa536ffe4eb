/*
 * Registers the developer and example components by passing one registry on to three narrower
 * functions.
 */
#include "devtools/components.h"

#include "devtools/examples/components.h"
#include "devtools/hub/components.h"
#include "devtools/test_panel/components.h"

namespace mergehold {

void AddDevToolComponents(ComponentTypes& types) {
  AddExampleComponents(types);
  AddHubComponents(types);
  AddTestPanelComponents(types);
}

}  // namespace mergehold
