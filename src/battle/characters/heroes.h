// The ten heroes. Each fires one shot at every target that it holds, and has a skill of its own.
#pragma once

#include "battle/characters/ally.h"

namespace mergehold {

class TowerHero : public Ally {
 public:
  void DoAttack() final;
  void UpdateManyEnemyTarget(const EnemyList& characterList) final;

 protected:
  enum class Prefers { FirstComers, Bosses };

  explicit TowerHero(int id, Prefers prefers = Prefers::FirstComers)
      : Ally(id, AllyType::Tower), prefers_(prefers) {}

  /// Fires at the target at `index`.
  virtual void Shoot(size_t index);
  /// Deals a share of the attack to whoever is the target at `index` now, if anyone is.
  void StrikeShare(size_t index);
  /// Fires a skill's bolt at an enemy; `onHit` runs if that enemy is still about when it arrives.
  void FireBolt(Enemy& enemy, std::function<void(Enemy&)> onHit);

 private:
  Prefers prefers_;
};

/// The fire mage sets patches of the road alight.
class Ally20001 : public TowerHero {
 public:
  Ally20001() : TowerHero(20001, Prefers::Bosses) {}
  void DoSkill() override;
};

/// The storm caller strikes from the sky; her skill hits every enemy.
class Ally20002 : public TowerHero {
 public:
  Ally20002() : TowerHero(20002) {}
  void DoSkill() override;

 private:
  void Shoot(size_t index) override;
};

/// The ranger shoots faster for a while.
class Ally20003 : public TowerHero {
 public:
  Ally20003();
  void DoSkill() override;
  void StopFight() override;

 private:
  void EndHaste();

  StatModifierPtr speedAtkModifier_;
  RunningRoutine timeToModifyAtk_;
};

/// The captain casts nothing, but raises the attack of the whole field.
class Ally20004 : public TowerHero {
 public:
  Ally20004() : TowerHero(20004) {}
  void SetCastSkill(bool) override { TowerHero::SetCastSkill(false); }
  void AddAdditiveStats() override;
  void RemoveAdditiveStats() override;
};

/// The tide witch slows several enemies.
class Ally20005 : public TowerHero {
 public:
  Ally20005();
  void Skill() override;
  void DoSkill() override;
  void StopFight() override;

 private:
  void OnDisable() override { DropCharge(); }
  void DropCharge();
  Routine Slow(std::vector<ThisUse<Enemy>> chosen);
  void SendWave(Enemy& enemy);

  StatModifierPtr speedModifier_;
  /// Shown above her while she casts.
  ThisUse<Pooled> skillEffect_;
  RunningRoutine doSkill_;
};

/// The stone golem raises a spike under each target, and stuns a crowd.
class Ally20006 : public TowerHero {
 public:
  Ally20006() : TowerHero(20006) {}
  void DoSkill() override;

 private:
  void Shoot(size_t index) override;
};

/// The alchemist poisons a random enemy and its neighbours.
class Ally20007 : public TowerHero {
 public:
  Ally20007() : TowerHero(20007, Prefers::Bosses) {}
  void DoSkill() override;

 private:
  Routine Poison(ThisUse<Enemy> enemy);
};

/// The bombardier's shots explode, and his skill lobs a bomb.
class Ally20008 : public TowerHero {
 public:
  Ally20008() : TowerHero(20008) {}
  void DoSkill() override;

 private:
  void Shoot(size_t index) override;
  void Explode(SceneObject& bomb);
};

/// The frost priestess freezes several enemies.
class Ally20009 : public TowerHero {
 public:
  Ally20009() : TowerHero(20009) {}
  void DoSkill() override;
};

/// The marksman shoots the strongest enemy, wherever it is.
class Ally20010 : public TowerHero {
 public:
  Ally20010() : TowerHero(20010, Prefers::Bosses) {}
  void DoSkill() override;
};

}  // namespace mergehold
