// Stands in for the store: a dialog that says it is a test, and takes no money.
#pragma once

#include "engine/scene/component.h"
#include "game/player/data_player.h"

namespace mergehold {

class Button;
class Text;

/// Followed by a product id, the records of the purchases that the game has not consumed yet, by transaction,
/// and of how many it has consumed. A real store keeps these itself.
inline constexpr const char* kUnconsumedPurchasePrefix = KeyUtils::TEST_STORE_UNCONSUMED;
inline constexpr const char* kConsumedPurchasePrefix = KeyUtils::TEST_STORE_CONSUMED;

class TestStoreDialog : public Component {
 public:
  static void Describe(Fields<TestStoreDialog>& fields);

  /// Shows the dialog, and destroys it when it has been answered.
  void Ask(const std::string& productId, const std::string& price, std::function<void(bool bought)> answer);

 private:
  Handle<Text> productText;
  Handle<Text> priceText;
  Handle<Button> buyBtn;
  Handle<Button> cancelBtn;
};

/// Provides the run's `StoreSdk`. It sells the shop tables' products at their list prices.
void ProvideTestStore();

}  // namespace mergehold
