// Pooled objects that carry out a hero's skill over time.
#pragma once

#include "battle/characters/ally.h"

namespace mergehold {

/// A burning patch. It strikes whoever comes near, but no enemy burns twice in its life.
class Skill20001 : public Component {
 public:
  static constexpr float TIME_REMAIN = 10;
  static constexpr float RATE_REDUCE_HEALTH = 2;
  static constexpr float RANGE_FIRE = 1.3f;

  void SetupMaintain(Ally& ally);

 private:
  void OnLateUpdate() override;
  void OnDisable() override { ally_ = nullptr; }

  Handle<Ally> ally_;
};

/// Rides on an enemy until its time is up or the enemy is dead.
class TimedStatus : public Component {
 protected:
  void Afflict(Enemy& enemy, float seconds);

 private:
  /// Undoes the status.
  virtual void Lift(Enemy& enemy) = 0;
  void OnDisable() override;
  Routine TurnOff(float seconds);

  ThisUse<Enemy> enemy_;
};

class Skill20005 : public TimedStatus {
 public:
  static constexpr float TIME_REMAIN = 5;

  void SetSlow(Enemy& enemy, StatModifierPtr statModifier);

 private:
  void Lift(Enemy& enemy) override;

  StatModifierPtr statModifier_;
};

class Skill20009 : public TimedStatus {
 public:
  static constexpr float TIME_REMAIN = 5;

  void SetFreeze(Enemy& enemy);

 private:
  void Lift(Enemy& enemy) override;
};

/// The stun blast. It seeks the nearest enemy from where it last went off.
class Skill20006 : public Component {
 public:
  static constexpr float RANGE_ATK = 6;
  static constexpr float TIME_EXPLOSION = 0.8f;
  static constexpr float TIME_STUN = 2;

  void DoSkill(Ally& ally);

 private:
  void OnDisable() override;
  Routine TakeDame(Handle<Ally> ally);

  std::vector<ThisUse<Enemy>> stunned_;
};

/// Moves its pooled object along a cubic Bezier curve in one second.
class BezierFollow : public Component {
 public:
  /// The points are in the world. The callback may be empty.
  void Run(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::function<void()> callback);

 private:
  Routine Follow(std::array<Vec3, 4> points, std::function<void()> callback);
};

}  // namespace mergehold
