// The leaves of the fighters' behaviour trees. Each runs for as long as its condition holds, succeeds when it
// does not, and fails once the fighter is dead.
#pragma once

#include "engine/behaviour/behaviour_tree.h"

namespace mergehold {

class Character;

class BaseActionBehaviorTree : public Task {
 public:
  void OnStart(SceneObject& owner) override;
  TaskStatus OnTick() override;

 protected:
  Handle<Character> character;

 private:
  virtual bool Applies() const { return false; }
  virtual void Act() {}
  /// Runs on each tick on which the action does not.
  virtual void Rest() {}
};

class SkillAction : public BaseActionBehaviorTree {
  bool Applies() const override;
  void Act() override;
};

class AttackAction : public BaseActionBehaviorTree {
 protected:
  bool Applies() const override;

 private:
  void Act() override;
  void Rest() override;
};

class AllyIdleAction : public BaseActionBehaviorTree {
  bool Applies() const override;
  void Act() override;
};

class StunAction : public BaseActionBehaviorTree {
  bool Applies() const override;
  void Act() override;
};

class EnemyAttackAction : public AttackAction {
  bool Applies() const override;
};

class MoveAction : public BaseActionBehaviorTree {
  bool Applies() const override;
  void Act() override;
};

class EnemyIdleAction : public AllyIdleAction {
  bool Applies() const override;
};

/// Only poses a dead fighter, and always succeeds.
class DieAction : public BaseActionBehaviorTree {
  TaskStatus OnTick() override;
};

}  // namespace mergehold
