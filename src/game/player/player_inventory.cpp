/*
 * Holds the bag and the equipment of each hero in one record, and numbers new items from a counter
 * saved with them. Moving an item between bag and hero takes two calls, a removal and an addition,
 * followed by Save. Lists handed out are filtered copies, but their pointers are the record's own
 * items.
 */
#include "game/player/player_inventory.h"

#include <algorithm>

#include "game/economy/saturating.h"

namespace mergehold {

namespace {

constexpr int kStarterItems[] = {1001, 2001, 3001, 4001};
constexpr int kStarterSets = 3;

std::vector<ItemPtr> Known(std::vector<ItemPtr> items) {
  // The list came in by value, so unknown items leave only this copy and stay in the record.
  std::erase_if(items, [](const ItemPtr& item) { return !item->IsKnown(); });
  return items;
}

/// Null when the hero has never worn anything.
auto* EquipmentOf(auto& record, int characterId) {
  // The record's type is deduced, so const and mutable callers share this lookup. The result
  // points into the vector and is valid only until an entry is added there.
  const auto entry = std::ranges::find(record.playerEquipments, characterId, &PlayerEquipment::characterId);
  return entry == record.playerEquipments.end() ? nullptr : &entry->itemResources;
}

}  // namespace

void PlayerEquipment::Describe(Fields<PlayerEquipment>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("characterId", &PlayerEquipment::characterId);
  fields.Optional("itemResources", &PlayerEquipment::itemResources);
}

void PlayerInventorySaveLoad::Describe(Fields<PlayerInventorySaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("1", &PlayerInventorySaveLoad::inventoryIdMax);
  fields.Optional("2", &PlayerInventorySaveLoad::playerEquipments);
  fields.Inherit<DataSave>();
}

PlayerInventory::PlayerInventory() : PlayerModule(KeyUtils::INVENTORY_DATA) {
  if (!Load()) {
    for (int set = 0; set < kStarterSets; ++set) {
      for (const int id : kStarterItems) {
        // Three sets of four use the counter values 0 to 11 and leave it at 12, so the first item
        // added later gets 13.
        record_.AddData(
            ItemResource::CreateInstance(ResourceType::ItemType, id, 1, record_.inventoryIdMax++, 0));
      }
    }
    Save();
    return;
  }
  const auto restore = [this](const ItemPtr& item) {
    item->ClampLevel();
    item->ReloadItemStats();
    // Worn items count too: if the counter fell behind any stored id, a new item could be given a
    // number already in use.
    record_.inventoryIdMax = std::max(record_.inventoryIdMax, item->inventoryId);
  };
  std::ranges::for_each(record_.dataList, restore);
  for (const PlayerEquipment& worn : record_.playerEquipments)
    std::ranges::for_each(worn.itemResources, restore);
}

bool PlayerInventory::AddNewItem(ItemPtr item) {
  if (!item) return false;
  AddNewItems({&item, 1});
  return true;
}

void PlayerInventory::AddNewItems(std::span<const ItemPtr> items) {
  record_.dataList.reserve(record_.dataList.size() + items.size());
  for (const ItemPtr& item : items) {
    if (!item) continue;
    record_.inventoryIdMax = SaturatingAdd(record_.inventoryIdMax, 1);
    item->inventoryId = record_.inventoryIdMax;
    record_.AddData(item);
  }
  Save();
}

bool PlayerInventory::AddItem(ItemPtr item) {
  if (!item) return false;
  record_.AddData(std::move(item));
  return true;
}

bool PlayerInventory::RemoveItem(ItemPtr item) {
  if (!item) return false;
  std::vector<ItemPtr>& bag = record_.dataList;
  // The very object comes first, because a stored record may give two items one inventory id.
  auto found = std::ranges::find(bag, item);
  // Falls back to the id so that another object for the same item can still be used to remove it.
  if (found == bag.end()) found = std::ranges::find(bag, item->inventoryId, &ItemResource::inventoryId);
  if (found == bag.end()) return false;
  bag.erase(found);
  return true;
}

bool PlayerInventory::AddEquipmentItem(int characterId, ItemPtr item) {
  if (!item) return false;
  if (!EquipmentOf(record_, characterId)) record_.playerEquipments.push_back({characterId});
  // Looked up again because the entry may just have been created, and adding it may have moved the
  // others.
  EquipmentOf(record_, characterId)->push_back(std::move(item));
  return true;
}

bool PlayerInventory::RemoveEquipmentItem(int characterId, ItemPtr item) {
  std::vector<ItemPtr>* worn = EquipmentOf(record_, characterId);
  if (!item || !worn) return false;
  std::erase(*worn, item);
  return true;
}

std::vector<ItemPtr> PlayerInventory::GetItemResources() const { return Known(record_.dataList); }

std::vector<ItemPtr> PlayerInventory::GetEquipmentItemWithIdCharacter(int characterId) const {
  const std::vector<ItemPtr>* worn = EquipmentOf(record_, characterId);
  return worn ? Known(*worn) : std::vector<ItemPtr>();
}

ItemPtr PlayerInventory::GetItem(size_t index) const {
  const std::vector<ItemPtr> items = GetItemResources();
  // Wraps over the known items only: with 12 of them, index 13 gives the second. The empty test
  // also prevents a remainder by zero.
  return items.empty() ? nullptr : items[index % items.size()];
}

}  // namespace mergehold
