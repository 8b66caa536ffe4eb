/*
 * Registers the six component types of the popups in one call, so that the caller need not include
 * the header of each popup.
 */
#include "screens/popups/components.h"

#include "screens/popups/confirm.h"
#include "screens/popups/notifications.h"
#include "screens/popups/reward_toast.h"
#include "screens/popups/save_notice.h"
#include "screens/popups/set_aside_notice.h"

namespace mergehold {

void AddPopupComponents(ComponentTypes& types) {
  types.Add<UIModuleConfirm, UIModuleShortNotification, UIModuleRewardRequirement, UIShowRewardPanel,
            UISaveNotice, UISetAsideNotice>();
}

}  // namespace mergehold
