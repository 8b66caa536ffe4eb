/*
 * Carries each step from its first display to the saving of progress. SetupTut keeps the hand and,
 * after a short delay, calls the step's own Setup, which places it. Button steps also connect to
 * their target there and count its presses, while the merge step animates a drag and is told of
 * success by the manager. MarkDone sets the flag that the manager polls and saves the number of
 * the next step.
 */
#include "screens/tutorial/tutorial_steps.h"

#include "battle/board/roll_slot.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/process_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/player/player_tutorial.h"

namespace mergehold {
namespace {

constexpr float kSetupDelaySeconds = 0.3f;

/// In the overlay layer: above the tutorial's canvas and below its hand.
constexpr int kLiftedOrder = 1;

const Vec3 kHandBesideHero(1, 1, 0);  ///< World units.
/// Makes the hand hang to the lower left of its position, so that its fingertip is on the hero.
const Vec2 kHandPivotBesideHero(1.1f, 0.2f);
constexpr float kDragSeconds = 1;

void SaveStepAfter(TutorialStep step) {
  // The number saved is the step to run next, not the one finished: a step with value 2 is saved
  // as 3.
  DataPlayer::GetModule<PlayerTutorial>().SetStep(static_cast<int>(step) + 1);
}

const Ally* HeroInSlot(size_t index) {
  const Handle<GamePlayController> battle = GamePlayController::instance();
  // Null means that there is no battle, that it has too few slots, or that the slot has no ally.
  return battle && index < battle->allySlots.size() ? battle->allySlots[index]->GetAlly() : nullptr;
}

}  // namespace

void TutorialData::SetupTut(SceneObject& hand, SceneObject& /*bg*/) {
  hand_ = &hand;
  CallAfter(kSetupDelaySeconds, [this] {
    // The step may have been switched off during the delay, and would then show the hand again
    // after EndStep had hidden it.
    if (IsEnabled()) Setup();
  });
}

void TutorialData::Discard() {
  // Going inactive first hides the step at once, whenever Destroy takes effect.
  Object().SetActive(false);
  Object().Destroy();
}

void TutorialData::MarkDone() {
  isDone_ = true;
  SaveStepAfter(order_);
}

void PressButtonStep::Describe(Fields<PressButtonStep>& fields) {
  fields.Optional("handAt", &PressButtonStep::handAt_);
  fields.Optional("handTurn", &PressButtonStep::handTurn_);
}

void PressButtonStep::SetupTut(SceneObject& hand, SceneObject& bg) {
  TutorialData::SetupTut(hand, bg);
  bg.SetActive(true);
}

SceneObject* PressButtonStep::FindTarget() const {
  return World::Current().SceneRoot().FindActive(targetName_);
}

void PressButtonStep::Setup() {
  // Set even when no target is found, so that IsStranded can tell a step still in its delay from
  // one whose button is missing.
  hasLookedForTarget_ = true;
  SceneObject* target = FindTarget();
  if (!target) return;
  target->Require<Button>().clicked.Connect(this, &PressButtonStep::OnSuccess);
  lift_ = &target->Add<SortingGroup>();
  lift_->layer = SortingLayer::Overlay;
  lift_->order = kLiftedOrder;
  hand_->SetParent(target);
  hand_->SetLocalPosition(handAt_);
  hand_->SetRotation(handTurn_);
  hand_->SetActive(true);
}

// True when the target was never found, was destroyed together with its lift, or went inactive.
bool PressButtonStep::IsStranded() const { return hasLookedForTarget_ && !(lift_ && lift_->IsEnabled()); }

void PressButtonStep::OnSuccess() {
  // With 3 presses the count goes 2, 1, 0 and MarkDone runs at 0. A further press gives -1 and
  // does not save again.
  if (--pressesLeft_ == 0) MarkDone();
}

void PressButtonStep::Discard() {
  // The lift sits on the game's button, not on this step, so it must be removed here or the button
  // would stay in the overlay layer.
  if (lift_) lift_->Destroy();
  TutorialData::Discard();
}

bool TutorialStep3::CanTut() const { return static_cast<bool>(GamePlayController::instance()); }

bool TutorialStep4::CanTut() const { return HeroInSlot(0) && HeroInSlot(1); }

void TutorialStep4::Setup() {
  // Auto-merge may have taken a hero away since the step began. Its slot still shows the gesture.
  const auto& slots = GamePlayController::instance()->allySlots;
  const Vec3 from = slots[0]->Object().Position() + kHandBesideHero;
  const Vec3 to = slots[1]->Object().Position() + kHandBesideHero;
  hand_->SetPivot(kHandPivotBesideHero);
  hand_->SetRotation(0);
  hand_->SetPosition(from);
  hand_->SetActive(true);
  // At share 0.25 the hand is a quarter of the way from the first slot to the second. The loop has
  // no end of its own.
  Tweens::Run(this, kDragSeconds, [this, from, to](float share) {
    hand_->SetPosition(Mix(from, to, share));
  }).SetLoops(Tween::kForever);
}

void TutorialStep4::OnSuccess() {
  // Another drag can arrive before the manager's next update removes the step, and would call
  // InitData a second time.
  if (IsDone()) return;
  MarkDone();
  FinishTutorial();
}

void FinishTutorial() {
  // After a drag this repeats what MarkDone saved. When the rolls run out it is the only save, and
  // it passes over the merge step.
  SaveStepAfter(TutorialStep::Merge);
  GamePlayController::instance()->processController->InitData();
}

}  // namespace mergehold
