// The count of rewarded ads.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

struct PlayerAdsSaveLoad {
  static void Describe(Fields<PlayerAdsSaveLoad>& fields);

  int adsCount = 0;
};

class PlayerAds : public PlayerModule<PlayerAdsSaveLoad> {
 public:
  PlayerAds();

  /// The number of the next ad: 1 before any has been watched.
  int GetAdsCount() const { return record_.adsCount; }
  void AddAds(int value);
};

}  // namespace mergehold
