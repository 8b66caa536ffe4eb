#include "game/player/research_rules.h"

#include <algorithm>

namespace mergehold {
namespace {

/// A hundredth of an hour: each of these beyond `timeMax` allows one percent of boost.
constexpr int64_t kSecondsPerPercent = 36;

}  // namespace

float ResearchRules::GetRate(float rate) const {
  if (hero.time <= boosts.timeMax) return 0;
  return std::min(rate, static_cast<float>((hero.time - boosts.timeMax) / kSecondsPerPercent));
}

int64_t ResearchRules::SecondsSaved(float rate) const {
  return static_cast<int64_t>(GetRate(rate) * static_cast<float>(hero.time) / 100);
}

int64_t ResearchRules::SecondsSavedBy(int idTime) const {
  return SecondsSaved(static_cast<float>(boosts.GetTimeRateWithId(idTime)));
}

int ResearchRules::GetRateSuccess(int rate, int bought) const {
  return static_cast<int>(std::min<int64_t>(int64_t{rate} + bought, boosts.upgradeMax - hero.rateSuccess));
}

}  // namespace mergehold
