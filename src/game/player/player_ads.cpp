#include "game/player/player_ads.h"

#include "game/economy/saturating.h"

namespace mergehold {

void PlayerAdsSaveLoad::Describe(Fields<PlayerAdsSaveLoad>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerAdsSaveLoad::adsCount);
}

PlayerAds::PlayerAds() : PlayerModule(KeyUtils::ADS_DATA) {
  if (!Load()) record_.adsCount = 1;
}

void PlayerAds::AddAds(int value) {
  record_.adsCount = SaturatingAdd(record_.adsCount, value);
  Save();
}

}  // namespace mergehold
