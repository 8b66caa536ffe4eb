/*
 * Registers the shop window, its four sections and the two concrete pack cards; the abstract
 * ShopPackView is left out.
 */
#include "screens/shop/components.h"

#include "engine/assets/template.h"
#include "screens/shop/pack_views.h"
#include "screens/shop/shop_window.h"

namespace mergehold {

void AddShopComponents(ComponentTypes& types) {
  types.Add<UIModuleShopView, UIModuleBundleShop, UIModuleRawPackShop, UIModuleGachaShop,
            UIModuleGachaHeroShop>();
  types.Add<BundleItemView, RawPackView>();
}

}  // namespace mergehold
