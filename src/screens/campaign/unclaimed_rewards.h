// The rewards of a win, from the moment it is recorded until the player takes them. They wait in the save
// file, so that they are paid exactly once however the result panel comes to its end.
#pragma once

#include "game/economy/resource.h"

namespace mergehold::UnclaimedRewards {

/// Any that are still waiting are paid first.
void Keep(const std::vector<Reward>& rewards);
/// Pays what is waiting, if anything. More than a stage grants is a damaged record: it is kept aside, unpaid.
void Claim();

}  // namespace mergehold::UnclaimedRewards
