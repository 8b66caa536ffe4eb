// All that the battle asks of a fighter. Each kind of fighter answers what applies to it.
#pragma once

#include "battle/pools/pooled.h"

namespace mergehold {

class Dummy : public Reusable {
 public:
  /// False when that animation is already playing.
  virtual bool RunAnimationWithName(std::string_view /*nameAnim*/, bool /*loop*/) { return false; }
  virtual void LoadData() {}

  // A behaviour tree calls these on every tick on which they apply.
  virtual void Idle() {}
  virtual void Move() {}
  virtual void Attack() {}
  virtual void StopFight() {}
  virtual void Skill() {}
  virtual void Stun() {}
  virtual void Die() {}

  virtual void TakeDame(float /*dame*/) {}
  virtual bool IsDie() const { return false; }
  virtual bool HasTarget() const { return false; }
  virtual bool CanSkill() const { return false; }
  virtual void StopSkill() {}

  /// The auras, as a hero enters and leaves the field.
  virtual void AddAdditiveStats() {}
  virtual void RemoveAdditiveStats() {}

  virtual void SetFreeze(bool /*isFreeze*/) {}
  virtual void SetStun(bool /*isStun*/) {}
  virtual void SetBurn(bool /*isBurn*/) {}
  virtual bool GetFreeze() const { return false; }
  virtual bool GetStun() const { return false; }
  virtual bool GetBurn() const { return false; }
};

}  // namespace mergehold
