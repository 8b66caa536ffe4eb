#include "screens/campaign/unclaimed_rewards.h"

#include <map>

#include "engine/platform/preferences.h"
#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/data_player.h"

namespace mergehold::UnclaimedRewards {
namespace {

constexpr std::string_view kKey = KeyUtils::UNCLAIMED_REWARDS;

using Grants = std::map<std::pair<ResourceType, int>, int64_t>;

/// Of each resource, the most that one stage grants.
Grants MostThatAStageGrants() {
  Grants most;
  for (const CampaignStageData& stage : LoadResourceController::GetCampaignConfigCollection()->dataGroups) {
    std::vector<Reward> rewards = stage.rewards;
    for (const Reward& reward : Reward::FixDuplicateRewards(rewards)) {
      int64_t& top = most[{reward.resType, reward.resId}];
      top = std::max(top, reward.resNumber);
    }
  }
  return most;
}

/// Only a win writes the record, so more than a stage grants is damage, and paying it could take longer
/// than a player would wait, or more memory than there is.
void RequireFromAStage(std::vector<Reward> rewards) {
  const Grants most = MostThatAStageGrants();
  for (const Reward& reward : Reward::FixDuplicateRewards(rewards)) {
    const auto top = most.find({reward.resType, reward.resId});
    if (top == most.end() || reward.resNumber > top->second) {
      throw DataError(fmt::format("no stage grants {} of resource {} of type {}", reward.resNumber,
                                  reward.resId, static_cast<int>(reward.resType)));
    }
  }
}

}  // namespace

void Keep(const std::vector<Reward>& rewards) {
  Claim();
  DataPlayer::WriteRecord(kKey, ToJson(rewards));
}

void Claim() {
  if (!Prefs().Has(kKey)) return;
  std::vector<Reward> rewards;
  DataPlayer::ReadRecord(kKey, [&](const DataNode& node) {
    std::vector<Reward> stored = ReadAs<std::vector<Reward>>(node);
    RequireFromAStage(stored);
    rewards = std::move(stored);
  });
  Prefs().Delete(kKey);
  Reward::RecieveManyRewards(rewards);
}

}  // namespace mergehold::UnclaimedRewards
