// When each gacha pack was last drawn for free.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

struct PlayerGachaSaveLoad {
  static void Describe(Fields<PlayerGachaSaveLoad>& fields);
  void AfterRead(const DataNode& node) const;

  std::map<int64_t, int64_t> lastTimeGacha1Dict;
};

class PlayerGacha : public PlayerModule<PlayerGachaSaveLoad> {
 public:
  PlayerGacha();

  void SetLastTimeGacha1Free(int id, int64_t currentTime);
  /// Takes the draws that a wrong clock wrote, far ahead of `now`, as made now, and saves them.
  void TrustStartsAt(int64_t now);
  /// Minus the seconds until the next free draw; 0 or more when there is one.
  int64_t GetRangeTime(int id, int64_t timeConfig, int64_t currentTime) const;
};

}  // namespace mergehold
