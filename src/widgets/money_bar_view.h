// A balance of the wallet.
#pragma once

#include "widgets/icon_view.h"

namespace mergehold {

/// Experience shows as the player's level and stamina against its cap, each over a bar.
class MoneyBarView : public IconView {
 public:
  static void Describe(Fields<MoneyBarView>& fields);

  void SetData(const Resource& money) override;

  /// While the bar is enabled it follows this balance. With `MoneyType::None` it shows what it is given.
  int moneyType = MoneyType::None;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowBalance();
  /// None hides the bar.
  void ShowValue(std::string_view text, std::optional<float> fill);

  Handle<Image> fillImage;
};

}  // namespace mergehold
