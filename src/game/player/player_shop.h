// How often each pack of the shop has been bought or claimed.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

enum class ShopEnum { RAW_PACK = 0, RAW_PACK_FREE = 1, BUNDLE = 2 };

struct DataSaveShop {
  static void Describe(Fields<DataSaveShop>& fields);

  std::map<int, int> rawPackFreeCount;
  std::map<int, int> bundlePackBoughtCount;
  std::map<int, int> rawPackBoughtCount;
};

class PlayerShop : public PlayerModule<DataSaveShop> {
 public:
  static constexpr int kUnlimitedStock = -1;

  PlayerShop();

  void AddBought(ShopEnum type, int idPack);
  int GetBoughtCount(ShopEnum type, int idPack) { return CountOf(type, idPack); }
  bool IsAvailableForBuying(ShopEnum type, int idPack, int stock);

 private:
  /// A pack not yet counted is entered with 0.
  int& CountOf(ShopEnum type, int idPack);
};

}  // namespace mergehold
