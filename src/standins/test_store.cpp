#include "standins/test_store.h"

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

int Count(const char* prefix, const StoreProduct& product) { return Prefs().GetInt(prefix + product.id); }

void SetCount(const char* prefix, const StoreProduct& product, int count) {
  const std::string key = prefix + product.id;
  count > 0 ? Prefs().SetInt(key, count) : Prefs().Delete(key);
}

int Unconsumed(const StoreProduct& product) { return Count(kUnconsumedPurchasePrefix, product); }

/// The oldest purchase of the product that the game has not consumed. Purchases are numbered in order.
StoreProduct OldestUnconsumed(const StoreProduct& product) {
  StoreProduct purchase = product;
  purchase.transactionId = fmt::format("{}#{}", product.id, Count(kConsumedPurchasePrefix, product) + 1);
  return purchase;
}

class TestStoreSdk : public StoreSdk {
  std::string PlatformName() const override { return "test store"; }

  void Initialize(Handle<StoreListener> listener, const std::vector<std::string>& consumableIds) override {
    listener_ = listener;
    for (const std::string& id : consumableIds) products_[id] = {id, id, ListPriceOf(id)};
    listener_->OnInitialized();
    for (const auto& [id, product] : products_) {
      if (Unconsumed(product) > 0) Deliver(product);
    }
  }

  const StoreProduct* FindProduct(const std::string& id) const override {
    const auto product = products_.find(id);
    return product == products_.end() ? nullptr : &product->second;
  }

  void InitiatePurchase(const StoreProduct& product) override {
    if (Unconsumed(product) > 0) return Deliver(product);
    auto& dialog = Instantiate<TestStoreDialog>(Assets().Require<Template>("StandIns/test_store"));
    dialog.Object().KeepAcrossScenes();
    dialog.Ask(product.id, product.localizedPriceString, [this, product](bool bought) {
      if (!bought) return listener_->OnPurchaseFailed(product, "UserCancelled");
      // A store keeps its record of a purchase apart from the game, whatever happens to the game after. This
      // one keeps it in the game's save, so it takes no purchase that does not reach the disk.
      SetCount(kUnconsumedPurchasePrefix, product, Unconsumed(product) + 1);
      if (Prefs().ProblemNow() != SaveProblem::None) {
        SetCount(kUnconsumedPurchasePrefix, product, Unconsumed(product) - 1);
        ShowShortNotification(R::popup::store_not_recorded());
        return listener_->OnPurchaseFailed(product, "the test store cannot record the purchase");
      }
      Deliver(product);
    });
  }

  void ConfirmPendingPurchase(const StoreProduct& purchase) override {
    const StoreProduct& product = products_.at(purchase.id);
    if (Unconsumed(product) > 0 && OldestUnconsumed(product).transactionId == purchase.transactionId) {
      Consume(product);
    }
  }

  void Deliver(const StoreProduct& product) {
    if (listener_->ProcessPurchase(OldestUnconsumed(product)) == PurchaseProcessingResult::Complete) {
      Consume(product);
    }
  }

  static void Consume(const StoreProduct& product) {
    SetCount(kUnconsumedPurchasePrefix, product, Unconsumed(product) - 1);
    SetCount(kConsumedPurchasePrefix, product, Count(kConsumedPurchasePrefix, product) + 1);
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
