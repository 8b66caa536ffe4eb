#include "screens/campaign/unclaimed_rewards.h"

#include "engine/platform/preferences.h"
#include "game/player/data_player.h"

namespace mergehold::UnclaimedRewards {
namespace {

constexpr std::string_view kKey = "UNCLAIMED_REWARDS";

}  // namespace

void Keep(const std::vector<Reward>& rewards) {
  Claim();
  DataPlayer::WriteRecord(kKey, ToJson(rewards));
}

void Claim() {
  if (!Prefs().Has(kKey)) return;
  std::vector<Reward> rewards;
  DataPlayer::ReadRecord(kKey, [&](const DataNode& node) { rewards = ReadAs<std::vector<Reward>>(node); });
  Prefs().Delete(kKey);
  Reward::RecieveManyRewards(rewards);
}

}  // namespace mergehold::UnclaimedRewards
