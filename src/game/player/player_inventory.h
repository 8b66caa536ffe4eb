// The items in the bag and on the heroes.
#pragma once

#include <span>

#include "game/economy/item_resource.h"
#include "game/player/data_player.h"

namespace mergehold {

struct PlayerEquipment {
  static void Describe(Fields<PlayerEquipment>& fields);
  void AfterRead() { std::erase(itemResources, nullptr); }

  int characterId = 0;
  std::vector<ItemPtr> itemResources;
};

struct PlayerInventorySaveLoad : DataSave<ItemResource> {
  static void Describe(Fields<PlayerInventorySaveLoad>& fields);

  int inventoryIdMax = 0;
  std::vector<PlayerEquipment> playerEquipments;
};

/// An item is either in the bag or on one hero. Only `AddNewItem` and `AddNewItems` save; after the other
/// changes, call `Save`. All of them refuse a null item. Items that the tables lack stay in the record but
/// are in no list below.
class PlayerInventory : public PlayerModule<PlayerInventorySaveLoad> {
 public:
  PlayerInventory();

  /// Gives the item the next inventory id.
  bool AddNewItem(ItemPtr item);
  /// The same for each item, with one write for all of them: a write costs as much as the whole bag.
  void AddNewItems(std::span<const ItemPtr> items);
  /// Puts an item back into the bag.
  bool AddItem(ItemPtr item);
  /// False when the bag holds no item of that inventory id.
  bool RemoveItem(ItemPtr item);
  bool AddEquipmentItem(int characterId, ItemPtr item);
  /// False when the hero has never worn anything.
  bool RemoveEquipmentItem(int characterId, ItemPtr item);

  /// These two lists are snapshots: ask again after a change.
  std::vector<ItemPtr> GetItemResources() const;
  std::vector<ItemPtr> GetEquipmentItemWithIdCharacter(int characterId) const;
  /// The index wraps; null for an empty bag.
  ItemPtr GetItem(size_t index) const;
};

}  // namespace mergehold
