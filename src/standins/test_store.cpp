#include "standins/test_store.h"

#include <random>

#include "engine/assets/template.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/config/shop_tables.h"
#include "screens/popups/notifications.h"
#include "screens/services/store_sdk.h"

namespace mergehold {
namespace {

std::string ListPriceOf(const std::string& productId) {
  for (const auto& [name, shop] : LoadResourceController::GetShopAllDataCollection()->ShopDict()) {
    for (const RawPackInfo& pack : shop->dataGroups) {
      if (pack.packnameIap == productId) return fmt::format("${:.2f}", pack.cost);
    }
  }
  return {};
}

/// More purchases than anyone leaves unconsumed: a count above it, of an earlier version, is damage.
constexpr int64_t kMostUnconsumed = 100;

std::string UnconsumedKey(const StoreProduct& product) { return kUnconsumedPurchasePrefix + product.id; }
std::string ConsumedKey(const StoreProduct& product) { return kConsumedPurchasePrefix + product.id; }

int64_t Consumed(const StoreProduct& product) {
  return DataPlayer::ReadNumber(ConsumedKey(product), 1).value_or(0);
}

/// Unique whatever the records say, as a real store's are. A number kept in the save would start again when
/// damage set it aside, and name a transaction that the game has credited already: the purchase would be
/// swallowed.
std::string NewTransactionId(const StoreProduct& product) {
  std::random_device random;
  const uint64_t number = uint64_t{random()} << 32 | random();
  return fmt::format("{}#{:016x}", product.id, number);
}

/// The transactions of the product that the game has not consumed, the oldest first.
std::vector<std::string> Unconsumed(const StoreProduct& product) {
  const std::string key = UnconsumedKey(product);
  std::vector<std::string> transactions;
  if (const auto stored = Prefs().All().find(key);
      stored != Prefs().All().end() && std::holds_alternative<int64_t>(stored->second)) {
    // An earlier version counted them, and numbered each after those consumed. Where that number is lost,
    // new names credit them, rather than names that may have been credited.
    const bool numbered =
        !Prefs().Has(ConsumedKey(product)) || DataPlayer::ReadNumber(ConsumedKey(product), 1);
    const int64_t consumed = Consumed(product);
    const int64_t count = DataPlayer::ReadNumber(key, 1, kMostUnconsumed).value_or(0);
    for (int64_t purchase = 1; purchase <= count; ++purchase) {
      transactions.push_back(numbered ? fmt::format("{}#{}", product.id, consumed + purchase)
                                      : NewTransactionId(product));
    }
    if (!transactions.empty()) Prefs().SetString(key, ToJson(transactions));
    return transactions;
  }
  DataPlayer::ReadRecord(key, [&](const DataNode& node) {
    transactions = ReadAs<std::vector<std::string>>(node);
    if (transactions.empty() || std::ranges::find(transactions, "") != transactions.end()) {
      throw DataError(fmt::format("{}: expected the names of transactions", key));
    }
  });
  return transactions;
}

class TestStoreSdk : public StoreSdk {
  std::string PlatformName() const override { return "test store"; }

  void Initialize(Handle<StoreListener> listener, const std::vector<std::string>& consumableIds) override {
    listener_ = listener;
    for (const std::string& id : consumableIds) products_[id] = {id, id, ListPriceOf(id)};
    listener_->OnInitialized();
    for (const auto& [id, product] : products_) {
      // Read at start, as every record is, so that damage is told at once.
      Consumed(product);
      Deliver(product);
    }
  }

  const StoreProduct* FindProduct(const std::string& id) const override {
    const auto product = products_.find(id);
    return product == products_.end() ? nullptr : &product->second;
  }

  void InitiatePurchase(const StoreProduct& product) override {
    if (!Unconsumed(product).empty()) return Deliver(product);
    auto& dialog = Instantiate<TestStoreDialog>(Assets().Require<Template>("StandIns/test_store"));
    dialog.Object().KeepAcrossScenes();
    dialog.Ask(product.id, product.localizedPriceString, [this, product](bool bought) {
      if (!bought) return listener_->OnPurchaseFailed(product, "UserCancelled");
      // A store keeps its record of a purchase apart from the game, whatever happens to the game after. This
      // one keeps it in the game's save, so it takes no purchase whose record does not reach the disk. Its
      // own commit decides: a later failure of the disk leaves the record there, to be delivered.
      if (!Prefs().Keep(UnconsumedKey(product), ToJson(std::vector{NewTransactionId(product)}))) {
        ShowShortNotification(R::popup::store_not_recorded());
        return listener_->OnPurchaseFailed(product, "the test store cannot record the purchase");
      }
      Deliver(product);
    });
  }

  void ConfirmPendingPurchase(const StoreProduct& purchase) override {
    const StoreProduct& product = products_.at(purchase.id);
    const std::vector<std::string> transactions = Unconsumed(product);
    if (std::ranges::find(transactions, purchase.transactionId) != transactions.end()) {
      Consume(product, purchase.transactionId);
    }
  }

  /// Delivers the oldest purchase of the product that the game has not consumed, if any.
  void Deliver(const StoreProduct& product) {
    const std::vector<std::string> transactions = Unconsumed(product);
    if (transactions.empty()) return;
    StoreProduct purchase = product;
    purchase.transactionId = transactions.front();
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
      Consume(product, purchase.transactionId);
    }
  }

  static void Consume(const StoreProduct& product, const std::string& transactionId) {
    std::vector<std::string> transactions = Unconsumed(product);
    std::erase(transactions, transactionId);
    const std::string key = UnconsumedKey(product);
    transactions.empty() ? Prefs().Delete(key) : Prefs().SetString(key, ToJson(transactions));
    Prefs().Set(ConsumedKey(product), Consumed(product) + 1);
  }

  Handle<StoreListener> listener_;
  std::map<std::string, StoreProduct> products_;
};

}  // namespace

void TestStoreDialog::Describe(Fields<TestStoreDialog>& fields) {
  fields.Required("productText", &TestStoreDialog::productText);
  fields.Required("priceText", &TestStoreDialog::priceText);
  fields.Required("buyBtn", &TestStoreDialog::buyBtn);
  fields.Required("cancelBtn", &TestStoreDialog::cancelBtn);
}

void TestStoreDialog::Ask(const std::string& productId, const std::string& price,
                          std::function<void(bool)> answer) {
  productText->SetText(productId);
  priceText->SetText(price);
  for (const Handle<Button>& button : {buyBtn, cancelBtn}) {
    button->clicked.Connect(this, [this, answer, bought = button == buyBtn] {
      Object().SetActive(false);
      Object().Destroy();
      answer(bought);
    });
  }
}

void ProvideTestStore() { Runtime::Provide<StoreSdk>(std::make_shared<TestStoreSdk>()); }

}  // namespace mergehold
