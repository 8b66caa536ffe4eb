/*
 * Counts purchases and claims by pack, with one map for each kind, and compares the counts with a
 * stock. Reading and adding both go through CountOf, which picks the map.
 */
#include "game/player/player_shop.h"

#include "game/economy/saturating.h"

namespace mergehold {

void DataSaveShop::Describe(Fields<DataSaveShop>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &DataSaveShop::rawPackFreeCount);
  fields.Optional("1", &DataSaveShop::bundlePackBoughtCount);
  fields.Optional("2", &DataSaveShop::rawPackBoughtCount);
}

PlayerShop::PlayerShop() : PlayerModule(KeyUtils::SHOP_DATA) {
  if (!Load()) Save();
}

int& PlayerShop::CountOf(ShopEnum type, int idPack) {
  switch (type) {
    case ShopEnum::RAW_PACK:
      // The index operator enters a missing pack with 0, so even a query can add to the record.
      return record_.rawPackBoughtCount[idPack];
    case ShopEnum::RAW_PACK_FREE:
      return record_.rawPackFreeCount[idPack];
    case ShopEnum::BUNDLE:
      return record_.bundlePackBoughtCount[idPack];
  }
  // Reached only by a number cast to the enum that names none of its values.
  throw std::invalid_argument("there is no such kind of purchase");
}

void PlayerShop::AddBought(ShopEnum type, int idPack) {
  int& count = CountOf(type, idPack);
  count = SaturatingAdd(count, 1);
  Save();
}

bool PlayerShop::IsAvailableForBuying(ShopEnum type, int idPack, int stock) {
  // With a stock of 3, a count of 2 still allows a purchase and a count of 3 does not.
  return stock == kUnlimitedStock || GetBoughtCount(type, idPack) < stock;
}

}  // namespace mergehold
