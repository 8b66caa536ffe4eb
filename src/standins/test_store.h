// Stands in for the store: a dialog that says it is a test, and takes no money.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Button;
class Text;

/// Followed by a product id, the preference that counts purchases which the game has not consumed yet. A real
/// store keeps these itself.
inline constexpr char kUnconsumedPurchasePrefix[] = "TEST_STORE_UNCONSUMED_";
/// Followed by a product id, the preference that counts the purchases which the game has consumed, and so
/// numbers the next.
inline constexpr char kConsumedPurchasePrefix[] = "TEST_STORE_CONSUMED_";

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
