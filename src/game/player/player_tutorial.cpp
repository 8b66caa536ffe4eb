#include "game/player/player_tutorial.h"

#include "game/economy/saturating.h"

namespace mergehold {

void PlayerTutorialData::Describe(Fields<PlayerTutorialData>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerTutorialData::currentStep);
}

PlayerTutorial::PlayerTutorial() : PlayerModule(KeyUtils::TUTORIAL) {
  if (!Load()) SetStep(1);
}

void PlayerTutorial::SetStep(int step) {
  record_.currentStep = step;
  Save();
}

void PlayerTutorial::AddStep(int steps) { SetStep(SaturatingAdd(record_.currentStep, steps)); }

}  // namespace mergehold
