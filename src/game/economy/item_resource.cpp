/*
 * Derives an item's rarity and stats from its table row, and its level cap from that rarity. The
 * constructor does this at once, but an item filled field by field needs `ReloadItemStats` before
 * its stats, `IsMaxLevel` or the texts mean anything. After a change of level the stats must be
 * reloaded too.
 */
#include "game/economy/item_resource.h"

#include <algorithm>

#include "framework/util/game_constant.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"

namespace mergehold {

namespace {

const ItemStatData* RowOf(int id) {
  return LoadResourceController::GetItemStat()->GetItemStatDataWithItemId(id);
}

int HighestLevel(int rarity) {
  return LoadResourceController::GetUpgradeItemCollection()->dataGroups.GetMaxLevel(rarity);
}

}  // namespace

void ItemResource::Describe(Fields<ItemResource>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("inventoryId", &ItemResource::inventoryId);
  fields.Optional("level", &ItemResource::level);
  fields.Inherit<Resource>();
}

ItemResource::ItemResource(ResourceType type, int id, int64_t number, int inventoryId, int level)
    : Resource(type, id, number), inventoryId(inventoryId), level(level) {
  ReloadItemStats();
}

ItemPtr ItemResource::CreateInstance(ResourceType type, int id, int64_t number, int inventoryId, int level) {
  return std::make_shared<ItemResource>(type, id, number, inventoryId, level);
}

bool ItemResource::IsKnown() const { return type == ResourceType::ItemType && RowOf(id); }

void ItemResource::ReloadItemStats() {
  const ItemStatData* row = RowOf(id);
  // Without a row the old rarity and stats stay; on a new item those are 0 and an empty list.
  if (!row) return;
  rarity = row->rarity;
  itemStats = row->GetItemStats(level);
}

// Takes the rarity from the row, not from the field, so it works on an item whose stats are not
// loaded yet. With a highest level of 10, a stored 12 becomes 10 and a stored -3 becomes 0.
void ItemResource::ClampLevel() {
  level = std::max(level, 0);
  // An item that the tables lack has no rarity, and so no highest level.
  if (const ItemStatData* row = RowOf(id)) level = std::min(level, HighestLevel(row->rarity));
}

// Compares with >= because a stored level may lie above the cap until `ClampLevel` has run.
bool ItemResource::IsMaxLevel() const { return level >= HighestLevel(rarity); }

int ItemResource::GetPriority() const { return id % GameConstant::ITEM_ID_CONSTANT; }

// `option` also follows the last value: 7.5 and 3.25 with ", " give "7.5, 3.25, ".
std::string ItemResource::GetStatLocalize(std::string_view option) const {
  std::string text;
  for (const ItemStat& stat : itemStats) text.append(stat.GetLocalize()).append(option);
  return text;
}

// Throws `DataError` through `GetStatNextLevel` if a stat has no growth row.
std::string ItemResource::GetStatLocalizeNextLevel() const {
  if (IsMaxLevel()) return {};
  std::string text;
  for (const ItemStat& stat : itemStats) text += stat.GetStatNextLevel(level, rarity).GetLocalize() + '\n';
  return text;
}

}  // namespace mergehold
