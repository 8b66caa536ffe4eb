// The player's side: what the heroes share with the keep, and the keep itself.
#pragma once

#include "battle/characters/character.h"

namespace mergehold {

class Enemy;
class FillAmountBar;
class StarConfigHeight;
struct CharacterStatData;

enum class AllyType { Tower, Target };

using EnemyList = std::vector<Handle<Enemy>>;

class Ally : public Character {
 public:
  /// Of a hero on the board.
  static constexpr float SCALE = 0.9f;

  static void Describe(Fields<Ally>& fields);
  /// A fresh resource at the level of the player's hero. Extra copies do not count in battle.
  static CharacterPtr GetCharacterResource(int characterId);

  void LoadData() override;
  void OnResetData() override;
  /// A hero on the bench keeps its skill for the field.
  bool CanSkill() const override;
  float cooldownSkill() const override;
  void AddAdditiveStats() override;
  void RemoveAdditiveStats() override;

  /// Drops the targets that are dead or out of range, and fills up in the order of the list.
  virtual void UpdateManyEnemyTarget(const EnemyList& characterList);
  /// Replaces the targets by the bosses in range, if there is one.
  void SwitchToEnemyBoss(const EnemyList& characterList);

  const AllyType allyType;

 protected:
  Ally(int id, AllyType type) : allyType(type), id_(id) {}

  void OnCreate() override;
  int DeathEffectId() const override;

 private:
  void SetupStarAndScaleHero();
  void SetupVisualHero();

  Handle<StarConfigHeight> starConfig;

  int id_;
  const CharacterStatData* characterStatHelper_ = nullptr;
  ThisUse<Pooled> visualHero_;
};

/// The keep. It never attacks, and lends its stats to the heroes on the field.
class Ally200001 : public Ally {
 public:
  Ally200001() : Ally(CharacterId::kTarget, AllyType::Target) {}
  static void Describe(Fields<Ally200001>& fields);

  void TakeDame(float dame) override;
  void AddAdditiveStats() override;
  void Idle() override {}
  void Attack() override {}

 private:
  void OnCreate() override;
  void OnDeath() override { Object().SetActive(false); }

  Handle<FillAmountBar> fillBar;

  float maxHp_ = 0;
};

}  // namespace mergehold
