// The stats of heroes, enemies and items, and how they grow with level, star and rarity.
#pragma once

#include "game/config/table.h"
#include "game/economy/item_stat.h"
#include "game/economy/resource.h"

namespace mergehold {

// ---- Coefficients ----

/// How one stat of an item grows: `option1` for each level, `option2` for each rarity.
struct StatConfigData {
  static void Describe(Fields<StatConfigData>& fields);

  float GetBaseValue(int level) const;
  float GetBaseValueWithRarity(int level, int rarity) const;

  StatType statType = StatType::Atk;
  float baseValue = 0;
  float option1 = 0;
  float option2 = 0;
};

/// A hero's stat gains `option2` with each star after the first.
struct CharacterStatConfigData : StatConfigData {
  static void Describe(Fields<CharacterStatConfigData>& fields) { fields.Inherit<StatConfigData>(); }
  float GetBaseValue(int level, int star) const;
};

/// An enemy's stat doubles with each star after the first, and is a whole number.
struct EnemyStatConfigData : StatConfigData {
  static void Describe(Fields<EnemyStatConfigData>& fields) { fields.Inherit<StatConfigData>(); }
  float GetBaseValue(int level, int star) const;
};

struct StatConfigCollection : RowTable<StatConfigCollection, StatConfigData> {
  const StatConfigData* GetStatConfigData(StatType statType) const {
    return FindRow(dataGroups, &StatConfigData::statType, statType);
  }
};

/// The coefficients of one hero or enemy.
template <class Self, class Entry>
struct FighterStatContainer {
  static void Describe(Fields<Self>& fields) {
    fields.Required("id", &FighterStatContainer::id);
    fields.Required("characterStat", &FighterStatContainer::characterStat);
  }

  const Entry* GetStatConfigData(StatType statType) const {
    return FindRow(characterStat, &Entry::statType, statType);
  }

  int id = 0;
  std::vector<Entry> characterStat;
};

struct CharacterStatContainer : FighterStatContainer<CharacterStatContainer, CharacterStatConfigData> {};
struct EnemyStatContainer : FighterStatContainer<EnemyStatContainer, EnemyStatConfigData> {};

template <class Self, class Container>
struct FighterStatConfigTable : RowTable<Self, Container> {
  const auto* GetStatConfigData(int id, StatType statType) const {
    const Container* container = FindRow(this->dataGroups, &Container::id, id);
    return container ? container->GetStatConfigData(statType) : nullptr;
  }
};

struct CharacterStatConfigCollection
    : FighterStatConfigTable<CharacterStatConfigCollection, CharacterStatContainer> {};
struct EnemyStatConfigCollection : FighterStatConfigTable<EnemyStatConfigCollection, EnemyStatContainer> {};

// ---- Rows ----

struct CharacterStatData {
  static void Describe(Fields<CharacterStatData>& fields);

  /// Fresh stats without modifiers. Throws `DataError` when a listed stat has no coefficients.
  StatMap GetItemStats(int level, int star) const;

  int id = 0;
  float coolDown = 0;  ///< Of the skill, in seconds.
  std::vector<StatType> statTypes;
  float rangeAttack = 0;  ///< In world units.
  int target = 0;         ///< How many enemies it attacks at once.
  int rarity = 0;         ///< Also its weight in the battle's roll.
};

struct EnemyStatData {
  static void Describe(Fields<EnemyStatData>& fields);

  StatMap GetItemStats(int level, int star) const;

  int id = 0;
  int coolDown = 0;
  std::vector<StatType> statTypes;
  float rangeAttack = 0;
  int target = 0;
};

struct ItemStatData {
  static void Describe(Fields<ItemStatData>& fields);

  std::vector<ItemStat> GetItemStats(int level) const;
  /// Makes this row read other coefficients than the catalogue's, which null brings back.
  void SetStatConfigCollection(const StatConfigCollection* table) { statConfigCollection = table; }

  int id = 0;
  std::vector<StatType> statTypes;
  int rarity = 0;
  const StatConfigCollection* statConfigCollection = nullptr;
};

template <class Self, class Row>
struct StatTable : RowTable<Self, Row> {
  const Row* GetItemStatDataWithItemId(int id) const { return FindRow(this->dataGroups, &Row::id, id); }
};

struct CharacterStatCollection : StatTable<CharacterStatCollection, CharacterStatData> {};
struct EnemyStatCollection : StatTable<EnemyStatCollection, EnemyStatData> {};
struct ItemStatCollection : StatTable<ItemStatCollection, ItemStatData> {};

// ---- Hero levels ----

struct CharacterLevelData {
  static void Describe(Fields<CharacterLevelData>& fields);

  std::vector<Resource> GetResources() const { return Reward::GetResources(rewardDatas); }

  int level = 0;
  std::vector<Reward> rewardDatas;  ///< The price of reaching `level`.
};

struct CharacterLevelCollection : RowTable<CharacterLevelCollection, CharacterLevelData> {
  const CharacterLevelData* GetCharacterLevelData(int level) const {
    return FindRow(dataGroups, &CharacterLevelData::level, level);
  }
  int GetMaxLevel() const { return static_cast<int>(dataGroups.size()); }
  /// The highest level that a level-up reaches, or 1 when none does.
  int GetTopLevel() const;
};

}  // namespace mergehold
