/*
 * Drives a fighter from its behaviour tree by calling Character on the ticks.
 * BaseActionBehaviorTree looks the fighter up in OnStart, then checks for death before asking the
 * subclass's Applies, and chooses between Act and Rest. EnemyAttackAction and EnemyIdleAction
 * change only the condition of the action they inherit.
 */
#include "battle/characters/actions.h"

#include "battle/flow/game_play_controller.h"

namespace mergehold {
namespace {

bool IsHeld(const Character& character) { return character.GetStun() || character.GetFreeze(); }
bool IsFightFinish() { return GamePlayController::instance()->IsFightFinish(); }

}  // namespace

void BaseActionBehaviorTree::OnStart(SceneObject& owner) {
  if (!character) character = &owner.Require<Character>();
}

TaskStatus BaseActionBehaviorTree::OnTick() {
  if (character->IsDie()) {
    // Called again on a later tick that still finds the fighter dead.
    character->Die();
    Rest();
    return TaskStatus::Failure;
  }
  if (!Applies()) {
    Rest();
    return TaskStatus::Success;
  }
  Act();
  return TaskStatus::Running;
}

bool SkillAction::Applies() const { return character->CanSkill(); }
void SkillAction::Act() { character->Skill(); }

bool AttackAction::Applies() const { return character->HasTarget() && !character->GetCastSkill(); }
void AttackAction::Act() { character->Attack(); }
// Ends the fight when the target is lost, a skill is being cast or the fighter dies; for
// EnemyAttackAction also under stun or freeze.
void AttackAction::Rest() { character->StopFight(); }

bool AllyIdleAction::Applies() const { return character->targets.empty(); }
void AllyIdleAction::Act() { character->Idle(); }

bool StunAction::Applies() const { return IsHeld(*character); }
void StunAction::Act() { character->Stun(); }

bool EnemyAttackAction::Applies() const { return !IsHeld(*character) && AttackAction::Applies(); }

bool MoveAction::Applies() const {
  return !IsHeld(*character) && character->targets.empty() && !IsFightFinish();
}
void MoveAction::Act() { character->Move(); }

bool EnemyIdleAction::Applies() const { return IsFightFinish(); }

TaskStatus DieAction::OnTick() {
  // This replaces the whole base tick, so Die is not called from here.
  if (character->IsDie()) character->RunAnimationWithName("die", false);
  return TaskStatus::Success;
}

}  // namespace mergehold
