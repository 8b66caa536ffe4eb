// What the boosts do to one hero's research.
#pragma once

#include "game/config/economy_tables.h"

namespace mergehold {

struct ResearchRules {
  /// The percentage of the time that a boost of `rate` percent really takes off.
  float GetRate(float rate) const;
  int64_t SecondsSaved(float rate) const;
  /// The seconds that the time boost of index `idTime` takes off.
  int64_t SecondsSavedBy(int idTime) const;
  /// The points of success that the player has after adding `rate` to `bought`, within the highest chance.
  int GetRateSuccess(int rate, int bought) const;

  const RecruitHeroData& boosts;
  const RecruitDetailCharacterData& hero;
};

}  // namespace mergehold
