/*
 * Carries out the skills that outlast the moment they are cast. The burning patch looks around
 * itself on every late update, while the others run a routine bound to the current use of their
 * pooled object. Slow, freeze and stun are undone in OnDisable, so they also end when the object
 * is switched off before its time.
 */
#include "battle/characters/skill_objects.h"

#include "battle/characters/enemy.h"
#include "battle/characters/targeting.h"
#include "battle/pools/object_pools.h"
#include "engine/core/time.h"

namespace mergehold {
namespace {

using CharacterExtension::GetTheClosestEnemies;

/// Runs `routine` until the pooled object of `skill` is returned.
void RunWhileInUse(const Component& skill, Routine routine) {
  StartRoutine(Pooled::Of(skill.Object()).Use(), std::move(routine));
}

}  // namespace

void Skill20001::SetupMaintain(Ally& ally) {
  ally_ = &ally;
  ProjectilePool::ReturnPool(Object(), TIME_REMAIN);
}

void Skill20001::OnLateUpdate() {
  if (!ally_) return;
  // The search hands back a list of its own, so a strike that takes an enemy out of the battle
  // does not disturb this loop.
  for (const Handle<Enemy>& enemy :
       GetTheClosestEnemies(Object(), CharacterExtension::kEveryone, RANGE_FIRE)) {
    if (enemy->GetBurn()) continue;
    enemy->SetBurn(true);
    // With an attack of 50 the single strike deals 2 * 50 = 100.
    enemy->TakeDame(RATE_REDUCE_HEALTH * ally_->attackStat());
  }
}

void TimedStatus::Afflict(Enemy& enemy, float seconds) {
  enemy_ = &enemy;
  AttachAtOrigin(Object(), *enemy.body);
  RunWhileInUse(*this, TurnOff(seconds));
}

Routine TimedStatus::TurnOff(float seconds) {
  for (float left = seconds; left > 0 && enemy_ && !enemy_->IsDie(); left -= Time::Delta())
    co_await NextFrame();
  ObjectPool::ReturnPool(Object(), 0);
}

void TimedStatus::OnDisable() {
  // The reference is emptied before the status is lifted, so a second disable finds nothing to
  // undo.
  if (Enemy* enemy = std::exchange(enemy_, {}).Get()) Lift(*enemy);
}

void Skill20005::SetSlow(Enemy& enemy, StatModifierPtr statModifier) {
  // Kept so that Lift can take off the very modifier that was added here.
  statModifier_ = std::move(statModifier);
  enemy.Stat(StatType::Speed).AddModifier(statModifier_);
  enemy.SetSlow(true);
  Afflict(enemy, TIME_REMAIN);
}

void Skill20005::Lift(Enemy& enemy) {
  enemy.Stat(StatType::Speed).RemoveModifier(statModifier_);
  enemy.SetSlow(false);
}

void Skill20009::SetFreeze(Enemy& enemy) {
  enemy.SetFreeze(true);
  Afflict(enemy, TIME_REMAIN);
}

void Skill20009::Lift(Enemy& enemy) { enemy.SetFreeze(false); }

void Skill20006::DoSkill(Ally& ally) {
  const EnemyList nearest = GetTheClosestEnemies(Object(), 1, RANGE_ATK);
  Object().SetPosition(nearest.empty() ? Vec3(0) : nearest.front()->Position());
  RunWhileInUse(*this, TakeDame(&ally));
}

Routine Skill20006::TakeDame(Handle<Ally> ally) {
  constexpr int kMaxStunned = 100;
  constexpr float kSharedDamageFactor = 0.3f;
  co_await Seconds(TIME_EXPLOSION);
  // Searched afresh after the delay: whoever has walked in by now is caught, and whoever has left
  // is spared.
  const EnemyList caught = GetTheClosestEnemies(Object(), kMaxStunned, RANGE_ATK);
  for (const Handle<Enemy>& enemy : caught) {
    enemy->SetStun(true);
    // The crowd shares the damage: an attack of 100 on three enemies deals 100 * 0.3 / 3 = 10 to
    // each. With nobody caught the loop does not run, so there is no division by zero.
    enemy->TakeDame(ally->attackStat() * kSharedDamageFactor / static_cast<float>(caught.size()));
    stunned_.emplace_back(enemy.Get());
  }
  ProjectilePool::ReturnPool(Object(), TIME_STUN);
}

void Skill20006::OnDisable() {
  for (const ThisUse<Enemy>& enemy : std::exchange(stunned_, {})) {
    if (enemy) enemy->SetStun(false);
  }
}

void BezierFollow::Run(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::function<void()> callback) {
  RunWhileInUse(*this, Follow({p0, p1, p2, p3}, std::move(callback)));
}

Routine BezierFollow::Follow(std::array<Vec3, 4> points, std::function<void()> callback) {
  for (float t = 0; t < 1;) {
    // Capped at 1 so that the last step lands exactly on the end point at any frame rate. The
    // callback follows one frame later.
    t = std::min(t + Time::Delta(), 1.0f);
    const float u = 1 - t;
    Object().SetPosition(u * u * u * points[0] + 3 * t * u * u * points[1] + 3 * t * t * u * points[2] +
                         t * t * t * points[3]);
    co_await NextFrame();
  }
  if (callback) callback();
}

}  // namespace mergehold
