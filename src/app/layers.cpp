#include "app/layers.h"

#include "battle/components.h"
#include "devtools/components.h"
#include "engine/assets/template.h"
#include "engine/components.h"
#include "framework/components.h"
#include "game/components.h"
#include "screens/components.h"
#include "standins/components.h"
#include "widgets/components.h"

namespace mergehold {

void WireLayers() {
  ComponentTypes& types = Runtime::Get<ComponentTypes>();
  AddEngineComponents(types);
  AddFrameworkComponents(types);
  AddGameComponents(types);
  AddWidgetComponents(types);
  AddBattleComponents(types);
  AddScreenComponents(types);
  AddStandInComponents(types);
  AddDevToolComponents(types);

  ProvideStandInServices();
}

}  // namespace mergehold
