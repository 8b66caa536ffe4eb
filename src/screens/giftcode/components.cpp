#include "screens/giftcode/components.h"

#include "engine/assets/template.h"
#include "screens/giftcode/gift_code_panel.h"

namespace mergehold {

void AddGiftCodeComponents(ComponentTypes& types) { types.Add<UIModuleGiftCode>(); }

}  // namespace mergehold
