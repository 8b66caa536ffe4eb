// The enemies, who walk in from the right and shoot the keep.
#pragma once

#include "battle/characters/character.h"

namespace mergehold {

class FillAmountBar;
struct EnemyStatData;

class Enemy : public Character {
 public:
  static constexpr float SCALE = 1.2f;
  /// What a boss's size and hit points are multiplied by.
  static constexpr float BOSS = 1.5f;
  /// The id of the projectile that every enemy fires.
  static constexpr int kShotId = 10001;

  static void Describe(Fields<Enemy>& fields);

  void LoadData() override;
  void OnResetData() override;
  void TakeDame(float dame) override;
  void Move() override;
  void Stun() override { RunAnimationWithName("stun", true); }
  void DoAttack() override;
  float cooldownSkill() const override;

  float speedStat() const { return Stat(StatType::Speed).Value(); }
  float summonPoint() const { return Stat(StatType::SummonPointDrop).Value(); }

  void SetStun(bool stun) override;
  void SetFreeze(bool freeze) override { isFreeze_ = freeze; }
  void SetBurn(bool burn) override { isBurn_ = burn; }
  void SetSlow(bool slow) { isSlow_ = slow; }
  /// Takes effect at the next `LoadData`.
  void SetBoss(bool boss) { isBoss_ = boss; }
  bool GetStun() const override { return isStun_; }
  bool GetFreeze() const override { return isFreeze_; }
  bool GetBurn() const override { return isBurn_; }
  bool GetSlow() const { return isSlow_; }
  bool IsBoss() const { return isBoss_; }

  Handle<FillAmountBar> healthBar;

 protected:
  explicit Enemy(int id, float scale = SCALE, float bossFactor = BOSS)
      : id_(id), scale_(scale), bossFactor_(bossFactor) {}

  /// Whom the shot for the target at `index` hurts when it arrives.
  virtual Handle<Character> Victim(size_t index, Handle<Character> /*aimedAt*/) const {
    return targets[index];
  }

 private:
  void OnCreate() override;
  void OnDeath() override;
  void LoadBoss();
  void SetupHealthBar();
  void SetupCoinDrop();
  void RemoveEffectStun();

  /// Where the stun effect circles.
  Handle<SceneObject> effectAnchor;

  int id_;
  float scale_, bossFactor_;
  const EnemyStatData* characterStatHelper_ = nullptr;
  float maxHp_ = 0;
  bool isBoss_ = false, isSlow_ = false, isStun_ = false, isFreeze_ = false, isBurn_ = false;
  ThisUse<Pooled> effectStun_;
  Tween hurtFlash_;
};

/// The slime.
class Enemy10001 : public Enemy {
 public:
  Enemy10001() : Enemy(10001) {}

 private:
  Handle<Character> Victim(size_t, Handle<Character> aimedAt) const override { return aimedAt; }
};

/// The goblin.
struct Enemy10002 : Enemy {
  Enemy10002() : Enemy(10002) {}
};

/// The skeleton archer.
struct Enemy10003 : Enemy {
  Enemy10003() : Enemy(10003) {}
};

/// The orc.
struct Enemy10004 : Enemy {
  Enemy10004() : Enemy(10004) {}
};

/// The dragon is always of a boss's size, and gains nothing from being one.
struct Enemy10005 : Enemy {
  Enemy10005() : Enemy(10005, /*scale=*/1.5f, /*bossFactor=*/1) {}
};

}  // namespace mergehold
