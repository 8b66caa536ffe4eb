// What heroes, the keep and enemies share: stats, hit points, animations, the skill cycle and death.
#pragma once

#include "battle/characters/dummy.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "game/economy/character_resource.h"

namespace mergehold {

/// The fighter's own resource for one battle.
struct CharacterDataInGame {
  int STAR() const { return characterResource->star; }

  CharacterPtr characterResource;
};

class Character : public Dummy {
 public:
  static void Describe(Fields<Character>& fields);

  // ---- Data ----

  void SetDataInGame(CharacterPtr characterResource) { dataInGame = {std::move(characterResource)}; }
  int Id() const { return dataInGame.characterResource->id; }
  /// The stats follow at the next `LoadData`.
  void SetStar(int star) { dataInGame.characterResource->star = star; }
  void LoadData() override;
  /// Good until the next load. Throws `DataError` when the tables give the fighter no such stat.
  BaseStat& Stat(StatType type) const;
  float attackStat() const { return Stat(StatType::Atk).Value(); }
  float atkSpeedStat() const { return Stat(StatType::AtkSpeed).Value(); }
  float skillSpeedStat() const { return Stat(StatType::SkillSpeed).Value(); }

  // ---- Life ----

  float GetHp() const { return hpStat; }
  void RefreshHP() { hpStat = Stat(StatType::Hp).Value(); }
  void TakeDame(float dame) override { hpStat = std::max(hpStat - dame, 0.0f); }
  bool IsDie() const final { return hpStat <= 0; }
  /// Runs the death once, whoever notices it first.
  void Die() final;
  /// Puts the fighter back into the pool, with nothing left of this use.
  virtual void OnResetData();

  // ---- Fighting ----

  bool HasTarget() const override;
  void Attack() override { RunAnimationWithName("attack", true); }
  /// Lands the last shot at once.
  void StopFight() override { std::exchange(runProjectTile, {}).Complete(); }

  bool CanSkill() const override { return canCastSkill; }
  bool GetCastSkill() const { return canCastSkill; }
  virtual void SetCastSkill(bool isCastSkill) { canCastSkill = isCastSkill; }
  /// Begins a cast, unless one is under way or cooling down.
  void Skill() override;
  void StopSkill() override { skillCoroutine_.Stop(); }
  /// Seconds from the end of one cast to the next.
  virtual float cooldownSkill() const { return 0; }

  /// These two are released by the events of the "attack" and "skill" animations.
  virtual void DoAttack() {}
  virtual void DoSkill() {}

  // ---- Look ----

  bool RunAnimationWithName(std::string_view nameAnim, bool loop) override;
  void Idle() override { RunAnimationWithName("idle", true); }
  void SetSpeedBonus(float bonus) { speedBonus = bonus; }
  /// In game the fighter is sorted among the actors; otherwise it is drawn with whatever it stands on.
  void SetLayer(bool isInGame, int layer, int ID);
  int SortingOrder() const { return sorting->order; }

  /// Where the feet are.
  Vec3 Position() const { return Object().Position(); }

  CharacterDataInGame dataInGame;
  std::vector<Handle<Character>> targets;
  Handle<SkeletonAnimation> skeletonAnim;
  /// Where shots hit and effects show.
  Handle<SceneObject> body;
  /// Where shots start.
  Handle<SceneObject> hand;
  float rangeAttack = 0;
  int targetCount = 0;
  float hpStat = 0;
  /// Speeds up every animation that starts from now on.
  float speedBonus = 1;

 protected:
  /// An override must call this one.
  void OnCreate() override;

  bool IsCasting() const { return skillCoroutine_.IsRunning(); }
  /// The death sequence.
  virtual void OnDeath();
  /// The id of its effect of type `Die`.
  virtual int DeathEffectId() const;

  /// The flight of the shot fired last.
  Tween runProjectTile;

 private:
  void Play(std::string_view nameAnim, bool loop);
  void HandleEvent(const std::shared_ptr<TrackEntry>& entry, const std::string& name);
  Routine CoolDown();
  void ShowEffectDie();

  Handle<SortingGroup> sorting;

  bool canCastSkill = false;
  bool skillReleased_ = false;
  bool died_ = false;
  float authoredSpeedBonus_ = 1;
  ThisUse<Pooled> effectDie_;
  RunningRoutine skillCoroutine_;
};

}  // namespace mergehold
