/*
 * Fills the cards of the bundle and gem packs and handles their purchase. InitView goes through
 * Bind, which stores the table row and position that later presses and refreshes read, so a card
 * must be initialised before it is pressed. A priced pack goes to the IAP manager, a free one
 * through a rewarded video and then CreditPack. Both paths first check that the rewards can be
 * received, and both refresh the card at the end.
 */
#include "screens/shop/pack_views.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/config/load_resource_controller.h"
#include "screens/popups/reward_toast.h"
#include "screens/services/ads_manager.h"
#include "screens/services/iap_manager.h"

namespace mergehold {

void ShopPackView::Describe(Fields<ShopPackView>& fields) {
  fields.Required("icon", &ShopPackView::icon);
  fields.Required("packNameTxt", &ShopPackView::packNameTxt);
  fields.Required("priceTxt", &ShopPackView::priceTxt);
  fields.Required("purchaseBtn", &ShopPackView::purchaseBtn);
}

void ShopPackView::OnCreate() { purchaseBtn->clicked.Connect(this, &ShopPackView::OnClickPurchase); }

// Keeps a pointer to the row, not a copy, so the table must outlive the card. RefreshUI comes last
// because RawPackView's override reads info_ and id_.
void ShopPackView::Bind(const RawPackInfo& info, int id, const Sprite* picture, std::string_view namePrefix) {
  info_ = &info;
  id_ = id;
  icon->sprite = picture;
  priceTxt->SetText(IAPManager::Instance()->GetPricingLocalize(info.packnameIap));
  // Positions count from 0 but the sheet's keys from 1: the bundle at id 0 reads bundle_pack_1.
  packNameTxt->SetText(Localization::Current().Get("shop", fmt::format("{}{}", namePrefix, id + 1)));
  RefreshUI();
}

void ShopPackView::OnClickPurchase() {
  // Asked before the store is, because a pack that cannot be credited must not be paid for.
  if (!Reward::CanRecieveManyRewards(info_->rewards)) return;
  // The manager credits the pack from the tables, whichever run the store delivers it in.
  IAPManager::Instance()->Buy(info_->packnameIap, [card = Handle<ShopPackView>(this)] {
    // The store may answer after the card is gone. The handle is then empty and only the redraw is
    // skipped.
    if (card) card->RefreshUI();
  });
}

std::function<void()> ShopPackView::AddFreePack() {
  // The id and a copy of the rewards are captured, so crediting needs nothing from the card once
  // the video ends.
  return [id = id_, rewards = info_->rewards, card = Handle<ShopPackView>(this)] {
    Log::Info("Free pack success");
    CreditPack(ShopEnum::RAW_PACK_FREE, id, rewards);
    ShowRewardToast(rewards);
    if (card) card->RefreshUI();
  };
}

void BundleItemView::Describe(Fields<BundleItemView>& fields) {
  fields.Inherit<ShopPackView>();
  fields.Required("rewardAnchor", &BundleItemView::rewardAnchor);
}

void BundleItemView::InitView(const BundlePackInfo& info, int id) {
  Bind(info, id, LoadResourceController::GetBundleItemIcon(id), "bundle_pack_");
  rewardIcons_.Show(*rewardAnchor, info.rewards);
}

void RawPackView::Describe(Fields<RawPackView>& fields) {
  fields.Inherit<ShopPackView>();
  fields.Required("freeBtn", &RawPackView::freeBtn);
  fields.Required("freeCountTxt", &RawPackView::freeCountTxt);
  fields.Required("boughtCountTxt", &RawPackView::boughtCountTxt);
  fields.Required("valuePackTxt", &RawPackView::valuePackTxt);
}

void RawPackView::OnCreate() {
  // The base call connects the purchase button, which would otherwise not respond.
  ShopPackView::OnCreate();
  freeBtn->clicked.Connect(this, &RawPackView::OnClickFreeBtn);
}

void RawPackView::InitView(const RawPackInfo& info, int id) {
  Bind(info, id, LoadResourceController::GetRawPackIcon(id), "gem_pack_");
  // The value shown is the amount of the first reward, so a gem pack's row must have at least one.
  valuePackTxt->SetText(std::to_string(info.rewards.at(0).resNumber));
}

void RawPackView::RefreshUI() {
  PlayerShop& shop = DataPlayer::GetModule<PlayerShop>();
  const bool free = info_->free && shop.IsAvailableForBuying(ShopEnum::RAW_PACK_FREE, id_, info_->stockFree);
  // Exactly one of the two buttons shows, so the price cannot be paid from this card while the
  // free offer is available.
  freeBtn->Object().SetActive(free);
  purchaseBtn->Object().SetActive(!free);
  freeCountTxt->SetText(
      fmt::format("{}/{}", shop.GetBoughtCount(ShopEnum::RAW_PACK_FREE, id_), info_->stockFree));
  boughtCountTxt->SetText(std::to_string(shop.GetBoughtCount(ShopEnum::RAW_PACK, id_)));
}

void RawPackView::OnClickFreeBtn() {
  if (!Reward::CanRecieveManyRewards(info_->rewards)) return;
  const Handle<AdsManager> ads = AdsManager::instance();
  ads->ShowRewardedVideo(ads, AddFreePack());
}

}  // namespace mergehold
