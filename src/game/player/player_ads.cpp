#include "game/player/player_ads.h"

#include <algorithm>

#include "game/economy/saturating.h"

namespace mergehold {

void PlayerAdsSaveLoad::Describe(Fields<PlayerAdsSaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerAdsSaveLoad::adsCount);
}

PlayerAds::PlayerAds() : PlayerModule(KeyUtils::ADS_DATA) {
  Load();
  // No bonus is listed below the first ad, so a lower count would never pay and never rise.
  record_.adsCount = std::max(record_.adsCount, 1);
}

void PlayerAds::AddAds(int value) {
  record_.adsCount = SaturatingAdd(record_.adsCount, value);
  Save();
}

}  // namespace mergehold
