/*
 * Computes the stats of heroes, enemies and items from a row's list of stat types and a separate
 * table of coefficients. Heroes and enemies share `BuildStats`, where the type of the coefficient
 * entry decides how a star counts; items grow by level alone. A listed stat without coefficients
 * ends the whole calculation with an exception. The formulas start from the unrounded `AtLevel`
 * and round once, at the end.
 */
#include "game/config/stat_tables.h"

#include <algorithm>
#include <cmath>

#include "game/config/load_resource_controller.h"

namespace mergehold {

namespace {

[[noreturn]] void FailMissingStat(int id, StatType type) {
  throw DataError(fmt::format("{} lists the stat {}, but has no coefficients for it", id, NameOf(type)));
}

template <class Row, class Coefficients>
StatMap BuildStats(const Row& row, const Coefficients& table, int level, int star) {
  StatMap stats;
  for (const StatType type : row.statTypes) {
    const auto* entry = table.GetStatConfigData(row.id, type);
    if (!entry) FailMissingStat(row.id, type);
    // A type listed twice leaves one entry, as the second replaces the first.
    stats.insert_or_assign(type, ItemStat(entry->GetBaseValue(level, star), type));
  }
  return stats;
}

// Level 1 already includes one `option1`: a base of 10 and an `option1` of 2 give 12, and level 0
// gives the bare 10.
float AtLevel(const StatConfigData& entry, int level) {
  return entry.baseValue + entry.option1 * static_cast<float>(level);
}

}  // namespace

void StatConfigData::Describe(Fields<StatConfigData>& fields) {
  fields.Required("statType", &StatConfigData::statType);
  fields.Required("baseValue", &StatConfigData::baseValue);
  fields.Required("option1", &StatConfigData::option1);
  fields.Required("option2", &StatConfigData::option2);
}

float StatConfigData::GetBaseValue(int level) const { return RoundStat(AtLevel(*this, level)); }

// Rarity counts from 0, unlike star: rarity 1 already adds one `option2`.
float StatConfigData::GetBaseValueWithRarity(int level, int rarity) const {
  return RoundStat(AtLevel(*this, level) + option2 * static_cast<float>(rarity));
}

// Star 1 adds nothing, and star 3 adds `option2` twice.
float CharacterStatConfigData::GetBaseValue(int level, int star) const {
  return RoundStat(AtLevel(*this, level) + option2 * static_cast<float>(star - 1));
}

float EnemyStatConfigData::GetBaseValue(int level, int star) const {
  return std::nearbyint(std::ldexp(AtLevel(*this, level), star - 1));
}

void CharacterStatData::Describe(Fields<CharacterStatData>& fields) {
  fields.Required("id", &CharacterStatData::id);
  fields.Required("coolDown", &CharacterStatData::coolDown);
  fields.Required("statTypes", &CharacterStatData::statTypes);
  fields.Required("rangeAttack", &CharacterStatData::rangeAttack);
  fields.Required("target", &CharacterStatData::target);
  fields.Required("rarity", &CharacterStatData::rarity);
}

StatMap CharacterStatData::GetItemStats(int level, int star) const {
  return BuildStats(*this, *LoadResourceController::GetCharacterConfigCollection(), level, star);
}

void EnemyStatData::Describe(Fields<EnemyStatData>& fields) {
  fields.Required("id", &EnemyStatData::id);
  fields.Required("coolDown", &EnemyStatData::coolDown);
  fields.Required("statTypes", &EnemyStatData::statTypes);
  fields.Required("rangeAttack", &EnemyStatData::rangeAttack);
  fields.Required("target", &EnemyStatData::target);
}

StatMap EnemyStatData::GetItemStats(int level, int star) const {
  return BuildStats(*this, *LoadResourceController::GetEnemyConfigCollection(), level, star);
}

void ItemStatData::Describe(Fields<ItemStatData>& fields) {
  fields.Required("id", &ItemStatData::id);
  fields.Required("statTypes", &ItemStatData::statTypes);
  fields.Required("rarity", &ItemStatData::rarity);
}

std::vector<ItemStat> ItemStatData::GetItemStats(int level) const {
  const StatConfigCollection* table =
      statConfigCollection ? statConfigCollection : LoadResourceController::GetStatConfigCollection();
  std::vector<ItemStat> stats;
  for (const StatType type : statTypes) {
    const StatConfigData* entry = table->GetStatConfigData(type);
    if (!entry) FailMissingStat(id, type);
    // Keeps the order of `statTypes`, and a type listed twice appears twice, unlike in a
    // `StatMap`.
    stats.emplace_back(entry->GetBaseValue(level), type);
  }
  return stats;
}

void CharacterLevelData::Describe(Fields<CharacterLevelData>& fields) {
  fields.Required("level", &CharacterLevelData::level);
  fields.Required("rewardDatas", &CharacterLevelData::rewardDatas);
}

// The rows may stand in any order: levels 2, 5 and 3 give 5. An empty table gives 1.
int CharacterLevelCollection::GetTopLevel() const {
  int top = 1;
  for (const CharacterLevelData& row : dataGroups) top = std::max(top, row.level);
  return top;
}

}  // namespace mergehold
