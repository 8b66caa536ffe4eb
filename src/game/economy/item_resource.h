// An item that the player owns.
#pragma once

#include "game/economy/item_stat.h"
#include "game/economy/resource.h"

namespace mergehold {

class ItemResource;
using ItemPtr = std::shared_ptr<ItemResource>;

/// Rarity and stats are not saved: they come from the tables whenever an item is built or loaded.
class ItemResource : public Resource {
 public:
  static void Describe(Fields<ItemResource>& fields);

  ItemResource() = default;
  ItemResource(ResourceType type, int id, int64_t number, int inventoryId, int level);
  static ItemPtr CreateInstance(ResourceType type, int id, int64_t number, int inventoryId, int level);

  /// Whether the tables know this item. One that they lack has no stats and is never shown.
  bool IsKnown() const;
  void ReloadItemStats();
  /// Brings a stored level into the range of the upgrade table: from 0 up to the highest level of the item's
  /// rarity. The stats are left as they were.
  void ClampLevel();
  bool IsMaxLevel() const;
  /// The item's place within its category.
  int GetPriority() const;
  ItemPtr GetCopy() const { return CreateInstance(type, id, number, inventoryId, level); }

  /// Each stat's value followed by `option`.
  std::string GetStatLocalize(std::string_view option) const;
  /// One line for each stat's value after an upgrade; empty at the highest level.
  std::string GetStatLocalizeNextLevel() const;

  int inventoryId = 0;
  int level = 0;
  int rarity = 0;
  std::vector<ItemStat> itemStats;
};

}  // namespace mergehold
