/*
 * Registers the components of the menu screens by passing one `ComponentTypes` through the
 * registration function of each feature.
 */
#include "screens/components.h"

#include "screens/campaign/components.h"
#include "screens/daily/components.h"
#include "screens/gacha/components.h"
#include "screens/giftcode/components.h"
#include "screens/home/components.h"
#include "screens/inventory/components.h"
#include "screens/lineup/components.h"
#include "screens/popups/components.h"
#include "screens/recruit/components.h"
#include "screens/services/components.h"
#include "screens/settings/components.h"
#include "screens/shop/components.h"
#include "screens/tutorial/components.h"

namespace mergehold {

// A new feature needs both its include above and its call here; without the call, its components
// stay unregistered, and templates that name them can't be built.
void AddScreenComponents(ComponentTypes& types) {
  AddRecruitComponents(types);
  AddHomeComponents(types);
  AddCampaignComponents(types);
  AddLineUpComponents(types);
  AddTutorialComponents(types);
  AddServiceComponents(types);
  AddPopupComponents(types);
  AddDailyComponents(types);
  AddGiftCodeComponents(types);
  AddInventoryComponents(types);
  AddSettingsComponents(types);
  AddShopComponents(types);
  AddGachaComponents(types);
}

}  // namespace mergehold
