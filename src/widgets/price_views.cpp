/*
 * Writes prices beside icons: either a cost behind its sign, or the balance held over the amount
 * required, coloured by whether it suffices. `HeldOverRequired` makes the second text for both
 * widgets. The wallet is read at the moment of the call and no listener is registered here, so a
 * caller sets the data again to show a changed balance.
 */
#include "widgets/price_views.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "framework/util/color_utils.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_money.h"

namespace mergehold {
namespace {

constexpr std::string_view kEnoughColor = ColorUtils::Color3;
constexpr std::string_view kShortColor = ColorUtils::Color5;

std::string_view SignOf(RequireViewType type) {
  switch (type) {
    case RequireViewType::Add:
      return "+";
    case RequireViewType::Div:
      return ":";
    case RequireViewType::Sub:
      return "- ";
    default:
      return "x";
  }
}

// Looks the balance up by id alone, so `required` must be a currency. Holding exactly enough
// counts as enough: 30 of 30 takes `kEnoughColor`, 29 of 30 `kShortColor`.
std::string HeldOverRequired(const Resource& required) {
  const int64_t held = DataPlayer::GetModule<PlayerMoney>().GetMoney(required.id).number;
  return ColorUtils::GetStringWithColor(held < required.number ? kShortColor : kEnoughColor,
                                        fmt::format("{}/{}", UtilityManager::FormatNumber(held),
                                                    UtilityManager::FormatNumber(required.number)));
}

}  // namespace

void MoneyBarRequireView::Describe(Fields<MoneyBarRequireView>& fields) {
  fields.Inherit<IconView>();
  fields.Optional("type", &MoneyBarRequireView::type);
}

void MoneyBarRequireView::SetData(const Resource& cost) {
  icon->sprite = LoadResourceController::GetMoneyIcon(cost.id);
  value->SetText(fmt::format("{}{}", SignOf(type), UtilityManager::FormatNumber(cost.number)));
}

void MoneyBarRequireView::SetRequirementData(const Resource& required) {
  icon->sprite = LoadResourceController::GetMoneyIcon(required.id);
  value->SetText(HeldOverRequired(required));
}

void RequireIconView::Describe(Fields<RequireIconView>& fields) {
  fields.Inherit<IconView>();
  fields.Required("localize", &RequireIconView::localize);
}

void RequireIconView::SetData(const Resource& required) {
  IconView::SetData(required);
  // Must follow `IconView::SetData`, which writes the bare amount into the same label.
  value->SetText(HeldOverRequired(required));
  localize->SetText(Localization::Current().Get("money", fmt::format("describe_{}", required.id)));
}

}  // namespace mergehold
