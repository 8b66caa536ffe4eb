// Heroes, the keep and enemies as resources with a level, a star and stats.
#pragma once

#include "game/economy/item_resource.h"

namespace mergehold {

namespace CharacterId {
inline constexpr int kFirstHero = 20001;
inline constexpr int kLastHero = 20010;
inline constexpr int kTarget = 200001;
inline constexpr int kFirstEnemy = 10001;
inline constexpr int kDragon = 10005;
}  // namespace CharacterId

class CharacterResource;
using CharacterPtr = std::shared_ptr<CharacterResource>;

/// `number` counts the copies owned. Star and stats are not saved.
class CharacterResource : public Resource {
 public:
  static void Describe(Fields<CharacterResource>& fields);

  CharacterResource() = default;
  CharacterResource(ResourceType type, int id, int64_t number, int level);
  static CharacterPtr CreateInstance(ResourceType type, int id, int64_t number, int level);

  /// Whether the hero tables know this id. A hero that they lack has no stats and is never shown.
  bool IsKnown() const;
  /// Every copy beyond the first counts as a level.
  int FinalLevel() const;
  /// Leaves the stats as they are, and saves nothing.
  void AddLevel(int value);
  /// Brings a stored level into the range of the level table: from 1 up to the last level that a level-up
  /// reaches. The stats are left as they were.
  void ClampLevel();

  /// Builds the stats afresh for the level, the star and the equipment; all other modifiers are gone.
  virtual void ReloadCharacterStat();
  /// Null when the character lacks that stat. Good until the stats are reloaded.
  ItemStat* GetStatWithType(StatType statType);
  const ItemStat* GetStatWithType(StatType statType) const;

  /// Adds the item's stats, as they are now, to those of the hero.
  void Equip(const ItemResource& item);
  void UnEquip(const ItemResource& item);

  int level = 1;
  int star = 1;
  StatMap characterStats;
};

/// As a record, but with "FinalLevel" written last for whoever reads the save.
template <>
struct Codec<CharacterResource> {
  static void Describe(TypeInfo& type);
  static void Read(CharacterResource& hero, const DataNode& node);
  static void Write(const CharacterResource& hero, DataWriter out);
};

/// Its stats come from the enemy tables, and it has no equipment.
class EnemyResource : public CharacterResource {
 public:
  EnemyResource(ResourceType type, int id, int64_t number, int level);

  void ReloadCharacterStat() override;
};

}  // namespace mergehold
