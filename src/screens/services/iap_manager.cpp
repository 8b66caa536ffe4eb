#include "screens/services/iap_manager.h"

#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/config/shop_tables.h"
#include "screens/popups/save_guard.h"

namespace mergehold {
namespace {

StoreSdk& Store() { return Runtime::Get<StoreSdk>(); }

}  // namespace

void IAPManager::OnCreate() {
  if (ClaimPersistentInstance()) InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
  if (initialized_) return;
  std::vector<std::string> ids;
  LoadResourceController::GetShopAllDataCollection()->AddConsumableIds(
      [&](const std::string& id) { ids.push_back(id); });
  Store().Initialize(this, ids);
}

void IAPManager::OnInitialized() {
  Log::Info("OnInitialized: PASS");
  initialized_ = true;
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
  Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void IAPManager::Buy(std::string id, std::function<void()> callBack) {
  // A store takes the money at once, and what it bought must be able to reach the save.
  if (!SaveCanHoldIt()) return;
  nameIDproduct_ = std::move(id);
  callBack_ = std::move(callBack);
  if (!initialized_) return Log::Info("BuyProductID FAIL. Not initialized.");
  const StoreProduct* product = Store().FindProduct(nameIDproduct_);
  if (!product || !product->availableToPurchase) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  Log::Info("Purchasing product asychronously: '{}'", product->id);
  Store().InitiatePurchase(*product);
}

void IAPManager::BuyCompleted() {
  // A copy, since the action may make the next request.
  if (const std::function<void()> action = callBack_) action();
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product) {
  // Only a request knows what to credit, and a purchase that is not credited must not be consumed.
  if (product.id != nameIDproduct_ || !callBack_) return PurchaseProcessingResult::Pending;
  BuyCompleted();
  return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
            reason);
}

std::string IAPManager::GetPricingLocalize(const std::string& productID) const {
  const StoreProduct* product = initialized_ ? Store().FindProduct(productID) : nullptr;
  return product && !product->localizedPriceString.empty() ? product->localizedPriceString
                                                           : R::common::comming_soon();
}

void IAPManager::RestorePurchases() {
  if (!initialized_) return Log::Info("RestorePurchases FAIL. Not initialized.");
  if (!Store().CanRestoreTransactions()) {
    return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                     Store().PlatformName());
  }
  Log::Info("RestorePurchases started ...");
  Store().RestoreTransactions([](bool result) {
    Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
              result);
  });
}

}  // namespace mergehold
