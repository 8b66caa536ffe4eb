/*
 * Turns single stats into text and previews their growth. The preview comes from the growth table,
 * not from the stat's present value.
 */
#include "game/economy/item_stat.h"

#include "framework/localization/localization.h"
#include "game/config/load_resource_controller.h"
#include "game/config/lower_case.h"
#include "game/config/stat_tables.h"
#include "game/economy/saturating.h"

namespace mergehold {

// Modifiers on this stat do not carry over. The saturating step keeps the highest `int` level from
// wrapping to a negative one.
ItemStat ItemStat::GetStatNextLevel(int level, int rarity) const {
  const StatConfigData* growth =
      LoadResourceController::GetStatConfigCollection()->GetStatConfigData(statType);
  if (!growth) throw DataError(fmt::format("items have no stat {}", NameOf(statType)));
  return {growth->GetBaseValueWithRarity(SaturatingAdd(level, 1), rarity), statType};
}

// `Value()` is already rounded to three decimals, so no format precision is needed.
std::string ItemStat::GetLocalize() const { return fmt::format("{}", baseStat.Value()); }

std::string ItemStat::GetLocalizeItemView() const {
  return LocalizedStatName(statType) + ": " + GetLocalize();
}

std::string LocalizedStatName(StatType type) {
  return Localization::Current().Get("stats", LowerCaseName(type));
}

}  // namespace mergehold
