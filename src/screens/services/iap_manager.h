// Prices and purchases of the packs that cost real money.
#pragma once

#include "engine/scene/component.h"
#include "screens/services/store_sdk.h"

namespace mergehold {

/// The first one lives for the whole run. Failures are only logged.
class IAPManager : public Component, public SingleInstance<IAPManager>, public StoreListener {
 public:
  static Handle<IAPManager> Instance() { return instance(); }

  /// Registers every product of the shop tables with the store.
  void InitializePurchasing();
  bool IsInitialized() const { return initialized_; }

  /// `callBack` runs when a purchase of `id` completes while this is the last request. That may be long
  /// after the caller is gone, so it must credit the purchase without needing any scene.
  void Buy(std::string id, std::function<void()> callBack);
  /// Runs the last request's action.
  void BuyCompleted();
  /// "Coming soon" while the store has no price for the product.
  std::string GetPricingLocalize(const std::string& productID) const;
  void RestorePurchases();

 private:
  void OnCreate() override;
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;

  bool initialized_ = false;
  std::string nameIDproduct_;
  std::function<void()> callBack_;
};

}  // namespace mergehold
