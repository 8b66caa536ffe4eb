/*
 * Builds all cards of the shop once, when the window is created. UIModuleShopView calls its four
 * sections in turn, and each takes a card template and a table from LoadResourceController and
 * adds a card for each row it shows. The two pack sections share AddPackCards, while the two gacha
 * sections share AddGachaCards and read the same table from opposite ends.
 */
#include "screens/shop/shop_window.h"

#include "engine/assets/template.h"
#include "game/config/gacha_table.h"
#include "game/config/load_resource_controller.h"
#include "screens/gacha/gacha_view.h"
#include "screens/shop/pack_views.h"

namespace mergehold {
namespace {

// With 4 rows the first gacha section shows rows 0 and 1 and the hero section rows 2 and 3. With
// 5, row 2 would appear in both, so the table's length and this number must change together.
constexpr int kGachaPacksOfEachKind = 2;

template <class Card>
Card& AddCard(const Template& source, SceneObject& section, int row) {
  Card& card = Instantiate<Card>(source, &section);
  // The name takes the table row, not the place in the section, so hero cards start at pack_2.
  card.Object().SetName(fmt::format("pack_{}", row));
  return card;
}

void AddPackCards(const Template& source, SceneObject& section, const ShopBase& shop) {
  for (int row = 0; row < std::ssize(shop.dataGroups); ++row) {
    // The base class is enough here, since InitView is virtual and the template decides which kind
    // of card is built.
    AddCard<ShopPackView>(source, section, row).InitView(shop.dataGroups[row], row);
  }
}

void AddGachaCards(const Template& source, SceneObject& section, int skipFirst, int skipLast) {
  const std::vector<GachaData>& packs = LoadResourceController::GetGachaConfigCollection()->dataGroups;
  // std::ssize is signed, so a table shorter than skipLast gives a negative bound and no cards,
  // where an unsigned size would wrap around.
  for (int row = skipFirst; row < std::ssize(packs) - skipLast; ++row) {
    AddCard<GachaView>(source, section, row).InitOrUpdateView(packs[row]);
  }
}

}  // namespace

void UIModuleBundleShop::InitBundleItems() {
  AddPackCards(*LoadResourceController::GetBundleItemView(), Object(),
               *LoadResourceController::GetShopWithType<ShopBundleCollection>());
}

void UIModuleRawPackShop::InitRawPacks() {
  AddPackCards(*LoadResourceController::GetRawPackView(), Object(),
               *LoadResourceController::GetShopWithType<ShopRawPackCollection>());
}

void UIModuleGachaShop::InitGachaPack() {
  AddGachaCards(*LoadResourceController::GetGachaView(), Object(), 0, kGachaPacksOfEachKind);
}

void UIModuleGachaHeroShop::InitGachaPack() {
  AddGachaCards(*LoadResourceController::GetGachaHeroView(), Object(), kGachaPacksOfEachKind, 0);
}

void UIModuleShopView::Describe(Fields<UIModuleShopView>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("bundleShop", &UIModuleShopView::bundleShop);
  fields.Required("rawPackShop", &UIModuleShopView::rawPackShop);
  fields.Required("gachaShop", &UIModuleShopView::gachaShop);
  fields.Required("gachaHeroShop", &UIModuleShopView::gachaHeroShop);
}

void UIModuleShopView::OnCreate() {
  AWindowController::OnCreate();
  bundleShop->InitBundleItems();
  rawPackShop->InitRawPacks();
  gachaShop->InitGachaPack();
  gachaHeroShop->InitGachaPack();
}

}  // namespace mergehold
