/*
 * Shows one currency with its icon, as plain text or over a progress bar. A bar with a `moneyType`
 * reads the balance when it is enabled and again at each `UpdateResource` event until it is
 * disabled. Both paths end in `SetData`, which picks the text and the share by currency and leaves
 * drawing them to `ShowValue`.
 */
#include "widgets/money_bar_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/event_dispatcher.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/campaign_tables.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_money.h"
#include "widgets/fill_share.h"

namespace mergehold {

void MoneyBarView::Describe(Fields<MoneyBarView>& fields) {
  fields.Inherit<IconView>();
  fields.Required("fillImage", &MoneyBarView::fillImage);
  fields.Optional("moneyType", &MoneyBarView::moneyType);
}

void MoneyBarView::OnEnable() {
  if (moneyType == MoneyType::None) return;
  // Read at once, because changes made while the bar was disabled were not heard.
  ShowBalance();
  RegisterListener(this, EventID::UpdateResource, &MoneyBarView::ShowBalance);
}

void MoneyBarView::OnDisable() { RemoveListener(this, EventID::UpdateResource); }

void MoneyBarView::ShowBalance() { SetData(DataPlayer::GetModule<PlayerMoney>().GetMoney(moneyType)); }

void MoneyBarView::SetData(const Resource& money) {
  icon->sprite = LoadResourceController::GetMoneyIcon(money.id);
  icon->SetNativeSize();

  if (money.id == MoneyType::Exp) {
    const LevelConfigCollection& levels = *LoadResourceController::GetLevelConfigCollection();
    const LevelConfigData& current = levels.GetCurrentLevelConfig(money.number);
    const LevelConfigData* next = levels.GetNextLevelConfig(money.number);
    // Progress counts from the current level's threshold: with levels at 100 and 300, a balance of
    // 150 fills (150 - 100) / (300 - 100) = 0.25. The last level has no next one and shows a full
    // bar.
    ShowValue(std::to_string(current.level),
              next ? FillShare(money.number - current.exp, next->exp - current.exp) : 1.0f);
  } else if (money.id == MoneyType::Stamina) {
    const auto cap = LoadResourceController::GetStaminaConfigCollection()->dataGroups.maxStamina;
    ShowValue(fmt::format("{}/{}", UtilityManager::FormatNumber(money.number), cap),
              FillShare(money.number, cap));
  } else {
    ShowValue(UtilityManager::FormatNumber(money.number), std::nullopt);
  }
}

void MoneyBarView::ShowValue(std::string_view text, std::optional<float> fill) {
  value->SetText(text);
  // Presence decides, not size: a share of 0 still shows an empty bar.
  fillImage->Object().SetActive(fill.has_value());
  fillImage->fillAmount = fill.value_or(0);
}

}  // namespace mergehold
