// What the game needs of a store's in-app purchasing service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace mergehold {

struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  std::string localizedPriceString;  ///< Empty when the store has no price for it.
  bool availableToPurchase = true;
  /// Of the purchase being delivered: the same each time that the store delivers it again.
  std::string transactionId;
};

enum class PurchaseProcessingResult {
  /// The store consumes the purchase.
  Complete,
  /// The store keeps it until it is confirmed, and delivers it again, free of charge, at the next start and
  /// when the product is next asked for.
  Pending,
};

class StoreListener {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;

 protected:
  ~StoreListener() = default;
};

/// The run's one is `Runtime::Get<StoreSdk>()`. It calls its listener on the main thread.
class StoreSdk {
 public:
  virtual ~StoreSdk() = default;

  virtual void Initialize(Handle<StoreListener> listener, const std::vector<std::string>& consumableIds) = 0;
  /// Null for a product that was not registered.
  virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
  /// Consumes a purchase that `ProcessPurchase` left pending, as delivered.
  virtual void ConfirmPendingPurchase(const StoreProduct& purchase) = 0;

  virtual std::string PlatformName() const = 0;
  /// Only some stores must be asked for earlier purchases; the others deliver them by themselves.
  virtual bool CanRestoreTransactions() const { return false; }
  virtual void RestoreTransactions(const std::function<void(bool)>& done) { done(false); }
};

}  // namespace mergehold
