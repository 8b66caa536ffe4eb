#include "screens/components.h"

#include "screens/giftcode/components.h"
#include "screens/inventory/components.h"
#include "screens/popups/components.h"
#include "screens/recruit/components.h"
#include "screens/settings/components.h"

namespace mergehold {

void AddScreenComponents(ComponentTypes& types) {
  AddRecruitComponents(types);
  AddPopupComponents(types);
  AddGiftCodeComponents(types);
  AddInventoryComponents(types);
  AddSettingsComponents(types);
}

}  // namespace mergehold
