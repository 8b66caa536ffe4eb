/*
 * Registers the gacha's component types, its cards as well as its panels, in the registry that the
 * caller passes in.
 */
#include "screens/gacha/components.h"

#include "engine/assets/template.h"
#include "screens/gacha/gacha_view.h"
#include "screens/gacha/gacha_window.h"
#include "screens/gacha/open_gacha_panel.h"

namespace mergehold {

void AddGachaComponents(ComponentTypes& types) {
  types.Add<GachaView, GachaHeroView, UIOpenGachaShop, IconViewInGacha>();
  types.Add<UIModuleGacha, UIGachaLayout, GachaTab>();
}

}  // namespace mergehold
