/*
 * Runs one tutorial step at a time, created from a template under the manager's own object.
 * SwitchToStep ends the old step, creates the new one and leaves the object active only if that
 * step can start. OnUpdate polls the running step and moves on once it is done. While no step
 * runs, signals from the board and from TutorialHooks lead back to Setup, which tries the saved
 * step again.
 */
#include "screens/tutorial/tutorial_manager.h"

#include "battle/board/board_hooks.h"
#include "engine/assets/template.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_tutorial.h"
#include "screens/tutorial/tutorial_hooks.h"
#include "screens/tutorial/tutorial_steps.h"

namespace mergehold {

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
  fields.Required("focusTut", &TutorialManager::focusTut);
  fields.Required("bg", &TutorialManager::bg);
}

void TutorialManager::OnStart() {
  ClaimInstance();
  BoardHooks& board = BoardHooks::Current();
  board.readyToMerge.Connect(this, TutorialStepManager::SetupTutorial);
  board.dragBegan.Connect(this, &TutorialManager::OnBoardDragBegan);
  board.outOfRolls.Connect(this, &TutorialManager::OnOutOfRolls);
  TutorialHooks::Current().heldChanged.Connect(this, &TutorialManager::OnHeldChanged);
  Setup();
}

void TutorialManager::Setup() {
  if (TutorialHooks::Current().IsHeld()) {
    EndStep();
    Object().SetActive(false);
    return;
  }
  SwitchToStep(DataPlayer::GetModule<PlayerTutorial>().GetStep());
}

void TutorialManager::OnHeldChanged(bool held) {
  // A hold always goes to Setup, which ends the running step. A release does so only while the
  // object is inactive, so that a running step is not restarted.
  if (held || !Object().IsActive()) Setup();
}

void TutorialManager::OnUpdate() {
  if (!currentTutorial_) return;
  if (currentTutorial_->IsDone()) {
    // MarkDone has already saved this same number, so a later Setup would arrive at the same step.
    SwitchToStep(static_cast<int>(currentTutorial_->Order()) + 1);
  } else if (currentTutorial_->IsStranded()) {
    // Nothing is saved here, so the saved number still names this step and the next Setup starts
    // it afresh.
    EndStep();
    Object().SetActive(false);
  }
}

void TutorialManager::SwitchToStep(int number) {
  EndStep();
  if (const Template* source = LoadResourceController::GetTutorialWithStep(number)) {
    currentTutorial_ = &Instantiate<TutorialData>(*source, &Object());
    // CanTut is asked of a live step, so one that cannot start is created and discarded again at
    // once.
    if (!currentTutorial_->CanTut()) EndStep();
  }
  Object().SetActive(static_cast<bool>(currentTutorial_));
  if (currentTutorial_) currentTutorial_->SetupTut(*focusTut, *bg);
}

void TutorialManager::EndStep() {
  // The exchange empties currentTutorial_ before Discard runs, so the ending step is no longer
  // current by then.
  if (const Handle<TutorialData> step = std::exchange(currentTutorial_, nullptr)) step->Discard();
  focusTut->SetActive(false);
  // A button step hangs the hand on a game button. Taking it back keeps it from being hidden or
  // destroyed along with that button.
  focusTut->SetParent(&Object());
  bg->SetActive(false);
}

void TutorialManager::OnBoardDragBegan() {
  if (currentTutorial_ && currentTutorial_->Order() == TutorialStep::Merge) currentTutorial_->OnSuccess();
}

// Without another roll the merge step can never start, and the battle would wait for it for ever.
void TutorialManager::OnOutOfRolls() {
  if (!currentTutorial_) FinishTutorial();
}

void TutorialStepManager::SetupTutorial() {
  const Handle<TutorialManager> manager = TutorialManager::Instance();
  if (manager && !manager->Object().IsActive()) manager->Setup();
}

}  // namespace mergehold
