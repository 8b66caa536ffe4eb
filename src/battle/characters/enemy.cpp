/*
 * Carries an enemy from its table row to its death. `LoadData` takes the stats, enlarges a boss
 * and then sets up the health bar, in that order, because each step uses the hit points left by
 * the one before. Shots leave on the attack event and do their damage on arrival, when the list of
 * targets may have changed. `OnDeath` announces the death, pays the summon points, and takes the
 * enemy out of the battle and back to its pool.
 */
#include "battle/characters/enemy.h"

#include "battle/characters/bars.h"
#include "battle/characters/coin_drop_effect.h"
#include "battle/characters/shot.h"
#include "battle/flow/game_play_controller.h"
#include "battle/pools/hero_pool.h"
#include "battle/pools/object_pools.h"
#include "engine/core/time.h"
#include "framework/util/event_dispatcher.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"

namespace mergehold {
namespace {

constexpr float kShotSeconds = 0.35f;
constexpr float kFlashPower = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr int kStunEffect = 1;
constexpr int kCoinEffect = 0;

}  // namespace

void Enemy::Describe(Fields<Enemy>& fields) {
  fields.Inherit<Character>();
  fields.Required("healthBar", &Enemy::healthBar);
  fields.Required("effectAnchor", &Enemy::effectAnchor);
}

void Enemy::OnCreate() {
  Character::OnCreate();
  SetDataInGame(std::make_shared<EnemyResource>(ResourceType::CharacterType, id_, 1, 1));
}

void Enemy::LoadData() {
  characterStatHelper_ = LoadResourceController::GetEnemyStat()->GetItemStatDataWithItemId(Id());
  if (!characterStatHelper_) throw DataError(fmt::format("the enemy table has no row {}", Id()));
  Character::LoadData();
  rangeAttack = characterStatHelper_->rangeAttack;
  targetCount = characterStatHelper_->target;
  LoadBoss();
  SetupHealthBar();
}

void Enemy::LoadBoss() {
  const float factor = isBoss_ ? bossFactor_ : 1;
  // The art faces right.
  Object().SetScale(Vec2(-scale_, scale_) * factor);
  // The load has just set `hpStat` afresh, so the factor does not pile up over repeated loads.
  // With a factor of 1.5, 200 hit points become 300 and a scale of 1.2 becomes 1.8.
  maxHp_ = hpStat *= factor;
}

void Enemy::SetupHealthBar() {
  // The bar is hidden at full health and at zero. At 120 of 300 hit points it shows, filled to
  // 0.4.
  const bool wounded = hpStat > 0 && hpStat < maxHp_;
  healthBar->Object().SetActive(wounded);
  healthBar->UpdateFillBar(maxHp_ > 0 ? hpStat / maxHp_ : 0);
}

void Enemy::OnResetData() {
  isSlow_ = isBoss_ = false;
  // Finishing the flash brings it down to 0, so the next use does not start half lit.
  hurtFlash_.Complete();
  Character::OnResetData();
}

float Enemy::cooldownSkill() const { return static_cast<float>(characterStatHelper_->coolDown); }

void Enemy::TakeDame(float dame) {
  hurtFlash_.Kill();
  skeletonAnim->flash = kFlashPower;
  hurtFlash_ = Tweens::To(skeletonAnim, skeletonAnim->flash, 0, kFlashSeconds);
  Character::TakeDame(dame);
  SetupHealthBar();
}

void Enemy::Move() {
  RunAnimationWithName("move", true);
  Object().SetPosition(Position() - Vec3(Time::Delta() * speedStat(), 0, 0));
}

void Enemy::DoAttack() {
  for (size_t index = 0; index < targets.size(); ++index) {
    const Handle<Ally> target = targets[index].As<Ally>();
    if (!target) return;
    Vec3 mark = target->body->Position();
    // A shot at the keep flies level, at the height of the enemy's feet, and not towards the
    // middle of the keep.
    if (target->allyType == AllyType::Target) mark.y = Position().y;
    runProjectTile = Shot{kShotId, hand->Position(), mark, kShotSeconds}.Fire(Use(), [this, index, target] {
      // The list may have shrunk during the flight, so the index is tested before `Victim` uses
      // it. By default the shot hurts whoever holds that slot now, while `Enemy10001` hurts the
      // one it aimed at.
      if (index < targets.size()) Victim(index, target)->TakeDame(attackStat());
    });
  }
}

void Enemy::SetStun(bool stun) {
  isStun_ = stun;
  if (!stun) return RemoveEffectStun();
  // A stun that is renewed while its effect still shows must not take a second effect from the
  // pool.
  if (effectStun_) return;
  if (SceneObject* effect = EffectPool::instance()->GetObjectPooling(EffectType::Stun, kStunEffect)) {
    AttachAtOrigin(*effect, *effectAnchor);
    effectStun_ = &Pooled::Of(*effect);
  }
}

void Enemy::RemoveEffectStun() {
  if (effectStun_) effectStun_->Return();
}

void Enemy::OnDeath() {
  PostEvent(this, EventID::EnemyDie);
  Character::OnDeath();
  RemoveEffectStun();
  SetupCoinDrop();
  GamePlayController::instance()->RemoveEnemy(*this);
  // The return comes last, as the steps above still use this enemy's body, stats and scene object.
  HeroPoolExtension::ReturnPool(this, true);
}

void Enemy::SetupCoinDrop() {
  SceneObject* effect = EffectPool::instance()->GetObjectPooling(EffectType::Coin_Drop, kCoinEffect);
  if (!effect) return;
  effect->SetParent(&Object());
  if (auto* drop = effect->Get<CoinDropEffect>()) {
    drop->SetData(Resource::Money(MoneyType::SummonPoint, static_cast<int64_t>(summonPoint())));
  }
}

}  // namespace mergehold
