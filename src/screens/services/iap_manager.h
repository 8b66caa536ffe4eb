// Prices and purchases of the packs that cost real money.
#pragma once

#include "engine/scene/component.h"
#include "game/economy/resource.h"
#include "game/player/player_shop.h"
#include "screens/services/store_sdk.h"

namespace mergehold {

/// Counts a pack of the shop as had, and credits what it holds.
void CreditPack(ShopEnum kind, int row, const std::vector<Reward>& rewards);

/// The first one lives for the whole run. Failures are only logged.
class IAPManager : public Component, public SingleInstance<IAPManager>, public StoreListener {
 public:
  static Handle<IAPManager> Instance() { return instance(); }

  /// Registers every product of the shop tables with the store, which then delivers the purchases that an
  /// earlier run left pending.
  void InitializePurchasing();
  bool IsInitialized() const { return initialized_; }

  /// Asks the store for `id`, once a record of the request is on disk. Whatever delivers the purchase, its
  /// pack is credited from the shop tables; `bought` runs then too while this is the last request, which may
  /// be long after the caller is gone.
  void Buy(std::string id, std::function<void()> bought);
  /// "Coming soon" while the store has no price for the product.
  std::string GetPricingLocalize(const std::string& productID) const;
  void RestorePurchases();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  /// Credits a purchase once, however often the store delivers it, and completes it once the credit is on
  /// disk: the store forgets a completed purchase.
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;
  /// Completes the pending purchases, whose credit the last commit has brought to disk.
  void ConfirmSaved();
  /// Lists what was credited for the player, once a screen can.
  void ListUntold();

  bool initialized_ = false;
  std::string nameIDproduct_;
  std::function<void()> bought_;
  std::vector<StoreProduct> unconfirmed_;
  /// Credited, and not yet listed for the player: a purchase delivered at start waits for a screen.
  std::vector<Reward> untold_;
};

}  // namespace mergehold
