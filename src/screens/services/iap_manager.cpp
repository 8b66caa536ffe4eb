/*
 * Sells packs through the store and credits them from the shop tables. `Buy` records the request
 * in the save before the store is asked; the store answers through `ProcessPurchase`, which finds
 * the pack by product id, notes the transaction, credits the rewards and queues them for a toast.
 * The purchase is completed at once if the save has no problem. Otherwise it waits in a list, and
 * `ConfirmSaved` confirms it when the problem clears. The saved list of credited transactions
 * keeps a repeated delivery from paying twice.
 */
#include "screens/services/iap_manager.h"

#include <algorithm>

#include "framework/ui/ui_frame.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/config/shop_tables.h"
#include "screens/popups/reward_toast.h"
#include "screens/popups/save_guard.h"

namespace mergehold {
namespace {

constexpr std::string_view kAskedKey = KeyUtils::PURCHASE_ASKED;
constexpr std::string_view kCreditedKey = KeyUtils::PURCHASES_CREDITED;
// Bounds the saved list, which would otherwise grow with each purchase. The oldest ids are the
// first to go.
constexpr size_t kCreditsKept = 64;

StoreSdk& Store() { return Runtime::Get<StoreSdk>(); }

std::vector<std::string> Credited() {
  std::vector<std::string> credited;
  DataPlayer::ReadRecord(kCreditedKey,
                         [&](const DataNode& node) { credited = ReadAs<std::vector<std::string>>(node); });
  return credited;
}

/// Whether the bytes of a damaged list of credits, kept aside, still name the transaction whole, as those of
/// a list cut short name all but the last.
bool NamedInAKeptCopy(const std::string& transactionId) {
  // The id is searched for in its JSON form, quotes included, so `A1` is not found inside `"A12"`,
  // and an id cut off before its closing quote does not count.
  const std::string quoted = ToJson(transactionId);
  const std::string copies = fmt::format("{}_DAMAGED_", kCreditedKey);
  // The keys are in order, so those that share the prefix stand together: the scan starts at the
  // first of them and ends at the first key without it.
  for (auto kept = Prefs().All().lower_bound(copies);
       kept != Prefs().All().end() && kept->first.starts_with(copies); ++kept) {
    const auto* bytes = std::get_if<std::string>(&kept->second);
    if (bytes && bytes->find(quoted) != std::string::npos) return true;
  }
  return false;
}

/// A store that names no transaction cannot be told apart from one delivered again.
bool IsCredited(const std::string& transactionId) {
  if (transactionId.empty()) return false;
  const std::vector<std::string> credited = Credited();
  return std::ranges::find(credited, transactionId) != credited.end() || NamedInAKeptCopy(transactionId);
}

void NoteCredited(const std::string& transactionId) {
  if (transactionId.empty()) return;
  std::vector<std::string> credited = Credited();
  credited.push_back(transactionId);
  // With 65 ids the range from the start to 64 before the end holds one, the oldest, and that one
  // is dropped.
  if (credited.size() > kCreditsKept) credited.erase(credited.begin(), credited.end() - kCreditsKept);
  Prefs().SetString(kCreditedKey, ToJson(credited));
}

struct SoldPack {
  ShopEnum kind;
  int row;
  // Refers into the shop table and owns nothing, so it must not outlive the loaded tables.
  const RawPackInfo& pack;
};

// Looks through the raw packs first and then the bundles, and the first match wins. A table that
// is not there is skipped. The row found is the index under which `CreditPack` counts the pack as
// bought.
std::optional<SoldPack> PackSoldAs(const std::string& productId) {
  using namespace LoadResourceController;
  const std::pair<ShopEnum, const ShopBase*> shops[] = {
      {ShopEnum::RAW_PACK, GetShopWithType<ShopRawPackCollection>()},
      {ShopEnum::BUNDLE, GetShopWithType<ShopBundleCollection>()}};
  for (const auto& [kind, shop] : shops) {
    for (int row = 0; shop && row < std::ssize(shop->dataGroups); ++row) {
      if (shop->dataGroups[row].packnameIap == productId) return SoldPack{kind, row, shop->dataGroups[row]};
    }
  }
  return std::nullopt;
}

}  // namespace

void CreditPack(ShopEnum kind, int row, const std::vector<Reward>& rewards) {
  DataPlayer::GetModule<PlayerShop>().AddBought(kind, row);
  Reward::RecieveManyRewards(rewards);
}

void IAPManager::OnCreate() {
  // A further instance stops here, so it neither listens to the save nor registers itself with the
  // store.
  if (!ClaimPersistentInstance()) return;
  // Read at start, as every record is, so that damage is set aside and told before anything relies on it.
  Credited();
  DataPlayer::ReadRecord(kAskedKey, [](const DataNode& node) { ReadAs<std::string>(node); });
  Prefs().problemChanged.Connect(this, [this](SaveProblem problem) {
    if (problem == SaveProblem::None) ConfirmSaved();
  });
  // Comes last because the store may then deliver purchases left from an earlier run, and these
  // rely on the list of credits and on the save signal connected above.
  InitializePurchasing();
}

void IAPManager::OnLateUpdate() { ListUntold(); }

void IAPManager::ListUntold() {
  // The list is emptied as it is handed over, so the next frame does not show the same rewards
  // again.
  if (!untold_.empty() && UIFrame::Instance()) ShowRewardToast(std::exchange(untold_, {}));
}

void IAPManager::InitializePurchasing() {
  // The flag is set only on success, so calling this again after a failed start makes a new
  // attempt.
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

void IAPManager::Buy(std::string id, std::function<void()> bought) {
  if (!initialized_) return Log::Info("BuyProductID FAIL. Not initialized.");
  const StoreProduct* product = Store().FindProduct(id);
  if (!product || !product->availableToPurchase) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  // A store takes the money at once, and what it bought must be able to reach the save.
  if (!SaveHolds(kAskedKey, ToJson(id))) return;
  // Both are stored before the store is asked, so they are in place even if the purchase is
  // delivered during that call.
  nameIDproduct_ = std::move(id);
  bought_ = std::move(bought);
  Log::Info("Purchasing product asychronously: '{}'", product->id);
  Store().InitiatePurchase(*product);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product) {
  // A purchase already credited skips this block but still reaches the save test below, so a
  // repeated delivery can be completed without paying again.
  if (!IsCredited(product.transactionId)) {
    const std::optional<SoldPack> sold = PackSoldAs(product.id);
    if (!sold) {
      Log::Warning("No pack of the shop is sold as {}; its purchase waits", product.id);
      // Nothing has been noted or credited yet, so a later delivery can still be credited once a
      // table lists the product. It also stays out of `unconfirmed_`, and `ConfirmSaved` therefore
      // does not consume it.
      return PurchaseProcessingResult::Pending;
    }
    Log::Info("IAP success: {} ({})", product.id, product.transactionId);
    NoteCredited(product.transactionId);
    CreditPack(sold->kind, sold->row, sold->pack.rewards);
    untold_.insert(untold_.end(), sold->pack.rewards.begin(), sold->pack.rewards.end());
    ListUntold();
    // A copy, since the action may make the next request.
    if (const std::function<void()> action = bought_; action && product.id == nameIDproduct_) action();
  }
  // Asked after the credit, because it is the credit that must be on disk. If the save is in
  // trouble, the player has the rewards now, but the store keeps the purchase until the trouble
  // ends.
  if (Prefs().ProblemNow() == SaveProblem::None) return PurchaseProcessingResult::Complete;
  // The store may deliver the same transaction again while it waits, and one entry is enough to
  // confirm it.
  if (std::ranges::find(unconfirmed_, product.transactionId, &StoreProduct::transactionId) ==
      unconfirmed_.end()) {
    unconfirmed_.push_back(product);
  }
  return PurchaseProcessingResult::Pending;
}

void IAPManager::ConfirmSaved() {
  // The member is emptied before the first confirmation, so a purchase added meanwhile goes into a
  // fresh list and does not disturb this loop.
  for (const StoreProduct& purchase : std::exchange(unconfirmed_, {})) {
    Store().ConfirmPendingPurchase(purchase);
  }
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
            reason);
}

// The fallback text also serves before the store is initialized and for a product that was not
// registered, for which the lookup gives null.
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
  // The callback only logs the outcome; crediting remains the work of `ProcessPurchase`.
  Store().RestoreTransactions([](bool result) {
    Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
              result);
  });
}

}  // namespace mergehold
