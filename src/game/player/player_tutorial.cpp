#include "game/player/player_tutorial.h"

#include "game/economy/saturating.h"

namespace mergehold {

void PlayerTutorialData::Describe(Fields<PlayerTutorialData>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerTutorialData::currentStep);
}

PlayerTutorial::PlayerTutorial() : PlayerModule(KeyUtils::TUTORIAL) {
  // Below the first step there is nothing to show, and every battle would wait for the tutorial.
  constexpr int kFirstStep = static_cast<int>(TutorialStep::Campaign);
  if (!Load() || GetStep() < kFirstStep) SetStep(kFirstStep);
}

void PlayerTutorial::SetStep(int step) {
  record_.currentStep = step;
  Save();
}

void PlayerTutorial::AddStep(int steps) { SetStep(SaturatingAdd(record_.currentStep, steps)); }

}  // namespace mergehold
