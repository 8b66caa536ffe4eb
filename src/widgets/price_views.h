// Widgets that show what something costs, and whether the wallet holds that much.
#pragma once

#include "widgets/icon_view.h"

namespace mergehold {

/// The sign before a cost.
enum class RequireViewType { Mul, Add, Div, Sub };

constexpr auto EnumNames(RequireViewType) {
  using enum RequireViewType;
  return std::to_array<EnumName>({{"Mul", Mul}, {"Add", Add}, {"Div", Div}, {"Sub", Sub}});
}

/// A currency's icon beside an amount, small enough to sit on a button.
class MoneyBarRequireView : public IconView {
 public:
  static void Describe(Fields<MoneyBarRequireView>& fields);

  /// Shows the amount behind its sign, as in "x30".
  void SetData(const Resource& cost) override;
  /// Shows "held/required", in red while the wallet is short.
  void SetRequirementData(const Resource& required);

  RequireViewType type = RequireViewType::Mul;
};

/// A framed material with "held/required" and a line on what it is.
class RequireIconView : public IconView {
 public:
  static void Describe(Fields<RequireIconView>& fields);

  void SetData(const Resource& required) override;

 private:
  Handle<Text> localize;
};

}  // namespace mergehold
