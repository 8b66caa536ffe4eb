/*
 * Registers the gift-code panel and the reporter of unanswered claims, so that templates can
 * create both.
 */
#include "screens/giftcode/components.h"

#include "engine/assets/template.h"
#include "screens/giftcode/gift_code_panel.h"
#include "screens/giftcode/unanswered_claims.h"

namespace mergehold {

void AddGiftCodeComponents(ComponentTypes& types) {
  types.Add<UIModuleGiftCode>();
  types.Add<UIUnansweredClaims>();
}

}  // namespace mergehold
