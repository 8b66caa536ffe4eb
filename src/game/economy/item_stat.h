// One stat of an item or a fighter, with its texts.
#pragma once

#include <map>
#include <string>

#include "game/economy/base_stat.h"

namespace mergehold {

struct ItemStat {
  ItemStat() = default;
  ItemStat(float value, StatType type) : baseStat(value), statType(type) {}

  /// The preview of an item's stat after an upgrade from `level`.
  ItemStat GetStatNextLevel(int level, int rarity) const;
  /// The value alone, such as "7.5".
  std::string GetLocalize() const;
  /// "Attack: 7.5", in the current language.
  std::string GetLocalizeItemView() const;
  const std::vector<StatModifierPtr>& GetStatModifiers() const { return baseStat.GetStatModifierList(); }

  BaseStat baseStat;
  StatType statType = StatType::Atk;
};

using StatMap = std::map<StatType, ItemStat>;

/// The name of a stat in the current language.
std::string LocalizedStatName(StatType type);

}  // namespace mergehold
