/*
 * Gives the heroes their ways of shooting and their skills. The attack event reaches `DoAttack`,
 * which calls `Shoot` once per target, and the skill event reaches `DoSkill`; a hero overrides the
 * step in which it differs. Much of the damage lands later, after a flight or a delay, so the
 * callbacks carry an index or a mark and test it on arrival. Attack is read when the blow lands,
 * so a bonus gained or lost in between counts. `StopFight` also withdraws what a skill has left on
 * the hero itself.
 */
#include "battle/characters/heroes.h"

#include "battle/characters/enemy.h"
#include "battle/characters/shot.h"
#include "battle/characters/skill_objects.h"
#include "battle/characters/targeting.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/random_point.h"
#include "battle/flow/stat_modifier_controller.h"
#include "battle/pools/object_pools.h"

namespace mergehold {
namespace {

using CharacterExtension::GetTheClosestEnemies;

/// Long enough for any effect that plays once.
constexpr float kEffectSeconds = 1.5f;
constexpr int kExplosion = 1;
constexpr int kStormCaller = 20002;

const EnemyList& Enemies() { return GamePlayController::instance()->enemyList; }
EffectPool& Effects() { return *EffectPool::instance(); }
ProjectilePool& Projectiles() { return *ProjectilePool::instance(); }

StatModifierPtr Percent(float value, StatType stat) {
  return std::make_shared<StatModifier>(value, StatModType::PercentAdd, static_cast<int>(stat));
}

/// The first living enemies that do not have a status yet.
std::vector<ThisUse<Enemy>> FirstWithout(bool (Enemy::*hasStatus)() const, size_t count) {
  std::vector<ThisUse<Enemy>> chosen;
  for (const Handle<Enemy>& enemy : Enemies()) {
    // The result follows the order of the enemy list and may hold fewer than `count`, or none.
    if (chosen.size() == count) break;
    if (!enemy->IsDie() && !((*enemy).*hasStatus)()) chosen.emplace_back(enemy.Get());
  }
  return chosen;
}

void ShowLightningOn(const Character& enemy) {
  constexpr float kSeconds = 0.45f;
  Projectiles().Show(kStormCaller, ProjectileType::projectile, enemy.body->Position(), kSeconds);
}

}  // namespace

// ---- All heroes ----

void TowerHero::DoAttack() {
  for (size_t index = 0; index < targets.size(); ++index) Shoot(index);
}

void TowerHero::UpdateManyEnemyTarget(const EnemyList& characterList) {
  // Bosses go in first; the base call then drops what is dead or out of range and fills up the
  // places left.
  if (prefers_ == Prefers::Bosses) SwitchToEnemyBoss(characterList);
  Ally::UpdateManyEnemyTarget(characterList);
}

void TowerHero::Shoot(size_t index) {
  const Shot shot{Id(), hand->Position(), targets[index]->body->Position()};
  // The callback keeps the index and not the enemy, so the shot strikes whoever holds that slot
  // when it lands.
  runProjectTile = shot.Fire(Use(), [this, index] { StrikeShare(index); });
}

void TowerHero::StrikeShare(size_t index) {
  // The attack is shared out by the number of targets at the moment of impact: 90 among three is
  // 30 each. The test also keeps an empty list from reaching the division.
  if (index < targets.size()) targets[index]->TakeDame(attackStat() / static_cast<float>(targets.size()));
}

void TowerHero::FireBolt(Enemy& enemy, std::function<void(Enemy&)> onHit) {
  const Shot bolt{Enemy::kShotId, hand->Position(), enemy.body->Position()};
  // Unlike `Shoot`, the bolt is bound to one enemy. If the mark is empty on arrival, nobody is hit
  // in its place.
  runProjectTile = bolt.Fire(Use(), [mark = ThisUse<Enemy>(&enemy), onHit = std::move(onHit)] {
    if (mark) onHit(*mark.Get());
  });
}

// ---- Fire mage ----

void Ally20001::DoSkill() {
  constexpr int kPatches = 3;
  constexpr Vec2 kCorner{-4, -4};
  constexpr float kTop = 2;
  for (int i = 0; i < kPatches; ++i) {
    auto* patch = Projectiles().GetSkill<Skill20001>(Id());
    if (!patch) return;
    // With a range of 10, x falls between -4 and 6 and y between -4 and 2. Each patch draws its
    // own point, so patches may overlap.
    patch->Object().SetPosition(RoundToTenths(RandomPointIn({kCorner, {kCorner.x + rangeAttack, kTop}})));
    patch->SetupMaintain(*this);
  }
}

// ---- Storm caller ----

void Ally20002::Shoot(size_t index) {
  constexpr float kStrikeDelay = 0.2f;
  ShowLightningOn(*targets[index]);
  // The lightning shows at once and the damage follows 0.2 seconds later, by which time the slot
  // may be gone; `StrikeShare` tests for that.
  mergehold::CallAfter(Use(), kStrikeDelay, [this, index] { StrikeShare(index); });
}

void Ally20002::DoSkill() {
  constexpr Vec3 kAhead{8, 0, 0};
  // More bolts than this would only hide the enemies.
  constexpr size_t kBoltsShown = 12;
  const EnemyList& enemies = Enemies();
  // The storm centres on the first enemy in the list, or 8 units ahead of the hero when there is
  // none.
  const Vec3 centre = enemies.empty() ? Position() + kAhead : enemies.front()->Position();
  Projectiles().Show(Id(), ProjectileType::skill, centre, kEffectSeconds);
  for (size_t i = 0; i < enemies.size(); ++i) {
    if (i < kBoltsShown) ShowLightningOn(*enemies[i]);
    // The damage is neither shared nor limited by the number of bolts: of 15 enemies all are hurt,
    // and 12 show lightning.
    enemies[i]->TakeDame(attackStat());
  }
}

// ---- Ranger ----

Ally20003::Ally20003()
    : TowerHero(20003, Prefers::Bosses), speedAtkModifier_(Percent(50, StatType::AtkSpeed)) {}

void Ally20003::DoSkill() {
  constexpr float kHasteSeconds = 3;
  constexpr int kGreenBurst = 2;
  // Ending the old haste first keeps a second cast from stacking the modifier, and stops the old
  // timer from cutting the new haste short.
  EndHaste();
  // An animation takes its pace when it starts, so the haste shows from the next attack animation
  // on.
  Stat(StatType::AtkSpeed).AddModifier(speedAtkModifier_);
  timeToModifyAtk_ = mergehold::CallAfter(Use(), kHasteSeconds, [this] { EndHaste(); });
  Effects().Show(EffectType::Merge, kGreenBurst, Position(), kEffectSeconds);
}

void Ally20003::StopFight() {
  TowerHero::StopFight();
  // The modifier sits on the hero's stat, so it has to come off when the fight stops before the
  // timer runs out.
  EndHaste();
}

void Ally20003::EndHaste() {
  timeToModifyAtk_.Stop();
  Stat(StatType::AtkSpeed).RemoveModifier(speedAtkModifier_);
}

// ---- Captain ----

void Ally20004::AddAdditiveStats() { StatModifierController::instance()->AddAtkBonus20004(*this); }

void Ally20004::RemoveAdditiveStats() { StatModifierController::instance()->RemoveAtkBonus20004(*this); }

// ---- Tide witch ----

namespace {

constexpr Vec3 kAboveHead{0, 3, 0};
/// Of the effects `Visual_Hero` and `Merge`, the blue ones.
constexpr int kBlue = 3;

}  // namespace

Ally20005::Ally20005() : TowerHero(20005), speedModifier_(Percent(-50, StatType::Speed)) {}

void Ally20005::Skill() {
  // The base method makes the same test, but too late: a call during the cast would already have
  // dropped the charge.
  if (IsCasting()) return;
  DropCharge();
  if (SceneObject* charge = Effects().GetObjectPooling(EffectType::Visual_Hero, kBlue)) {
    charge->SetPosition(Position() + kAboveHead);
    skillEffect_ = &Pooled::Of(*charge);
  }
  TowerHero::Skill();
}

void Ally20005::DoSkill() {
  constexpr size_t kMaxSlowed = 5;
  // The enemies are chosen at the release, before the wind-up; `Slow` tests them again before it
  // sends a wave.
  doSkill_ = mergehold::StartRoutine(Use(), Slow(FirstWithout(&Enemy::GetSlow, kMaxSlowed)));
}

Routine Ally20005::Slow(std::vector<ThisUse<Enemy>> chosen) {
  constexpr float kChargeLingers = 0.1f, kWindUp = 0.05f;
  Effects().Show(EffectType::Merge, kBlue, Position() + kAboveHead, kEffectSeconds);
  if (skillEffect_) skillEffect_->Return(kChargeLingers);
  co_await Seconds(kWindUp);
  for (const ThisUse<Enemy>& enemy : chosen) {
    // During the wind-up an enemy may have died, left the field or been slowed by another witch.
    if (enemy && !enemy->IsDie() && !enemy->GetSlow()) SendWave(*enemy.Get());
  }
}

void Ally20005::SendWave(Enemy& enemy) {
  constexpr float kFlightSeconds = 0.35f;
  SceneObject* wave = Effects().GetObjectPooling(EffectType::Visual_Hero, kBlue);
  if (!wave) return;
  // The enemy is marked at launch and not on impact, so that another cast does not pick it while
  // the wave is in the air.
  enemy.SetSlow(true);
  wave->SetPosition(hand->Position());

  // The wave lands even if the witch is sold meanwhile, or the enemy would count as slowed for good.
  Pooled* pooled = &Pooled::Of(*wave);
  // The callback copies the id and the modifier and does not touch `this`. It is tied to the use
  // of the wave, not to that of the hero.
  const auto land = [pooled, id = Id(), modifier = speedModifier_, mark = ThisUse<Enemy>(&enemy)] {
    pooled->Return();
    auto* slow = mark ? Projectiles().GetSkill<Skill20005>(id) : nullptr;
    if (slow) slow->SetSlow(*mark.Get(), modifier);
  };
  Tweens::MoveTo(*wave, enemy.body->Position(), kFlightSeconds).OnComplete(pooled->Use(), land);
}

void Ally20005::StopFight() {
  TowerHero::StopFight();
  // This stops waves that have not left yet. Those in flight run on their own.
  doSkill_.Stop();
  DropCharge();
}

void Ally20005::DropCharge() {
  if (skillEffect_) skillEffect_->Return();
}

// ---- Stone golem ----

void Ally20006::Shoot(size_t index) {
  constexpr float kDamageFactor = 1.5f;
  Projectiles().Show(Id(), ProjectileType::projectile, targets[index]->Position(), kEffectSeconds);
  // The blow lands at once and is not shared: with an attack of 100, three targets take 150 each.
  targets[index]->TakeDame(kDamageFactor * attackStat());
}

void Ally20006::DoSkill() {
  if (auto* blast = Projectiles().GetSkill<Skill20006>(Id())) blast->DoSkill(*this);
}

// ---- Alchemist ----

void Ally20007::DoSkill() {
  constexpr int kMaxPoisoned = 5;
  constexpr float kRadius = 5;
  // `Random::Range` needs at least one index to draw from.
  if (Enemies().empty()) return;
  Enemy& chosen = *Enemies()[Random::Range(0, static_cast<int>(Enemies().size()))];
  if (chosen.IsDie()) return;
  FireBolt(chosen, [this](Enemy& struck) {
    struck.TakeDame(attackStat());
    // The poison spreads from where the struck enemy stands at impact, to at most five enemies
    // within a radius of 5.
    for (const Handle<Enemy>& enemy : GetTheClosestEnemies(struck.Object(), kMaxPoisoned, kRadius)) {
      StartRoutine(Poison(enemy.Get()));
    }
  });
}

Routine Ally20007::Poison(ThisUse<Enemy> enemy) {
  constexpr int kHits = 20;
  constexpr float kShare = 0.05f, kInterval = 0.05f, kCloudSeconds = 2;
  if (SceneObject* cloud = Projectiles().GetObjectPooling(Id(), ProjectileType::skill)) {
    AttachAtOrigin(*cloud, enemy->Object());
    ProjectilePool::ReturnPool(*cloud, kCloudSeconds);
  }
  // Twenty hits of 5% add up to one full attack over about a second: an attack of 200 deals 10 at
  // a time. The enemy is tested before each hit, as it may die or leave between two of them.
  for (int hit = 0; hit < kHits && enemy && !enemy->IsDie(); ++hit) {
    enemy->TakeDame(attackStat() * kShare);
    co_await Seconds(kInterval);
  }
}

// ---- Bombardier ----

void Ally20008::Shoot(size_t index) {
  static constexpr Vec3 kBelowBody{0, -0.5f, 0};
  const Shot shot{.projectileId = Id(),
                  .from = hand->Position(),
                  .to = targets[index]->body->Position(),
                  .shrinks = false};
  runProjectTile = shot.Fire(Use(), [this, index] {
    // The explosion reads the target's position, so the index has to be tested here, before
    // `StrikeShare` does so again.
    if (index >= targets.size()) return;
    Effects().Show(EffectType::Explosion, kExplosion, targets[index]->body->Position() + kBelowBody,
                   kEffectSeconds);
    StrikeShare(index);
  });
}

void Ally20008::DoSkill() {
  constexpr Vec3 kLift{1, 10, 0}, kBlindThrow{6, 0, 0};
  constexpr float kAimedDrop = 8, kBlindDrop = 10;
  auto* bomb = Projectiles().GetSkill<BezierFollow>(Id());
  if (!bomb) return;
  const Vec3 start = hand->Position();
  const Vec3 end = targets.empty() ? start + kBlindThrow : targets.front()->Position();
  // This control point hangs straight above the landing point, so the bomb comes down steeply.
  // Thrown blind from (0, 1, 0), it lands at (6, 1, 0) with the control point at (6, 11, 0).
  const Vec3 overEnd = end + Vec3(0, targets.empty() ? kBlindDrop : kAimedDrop, 0);
  bomb->Object().SetPosition(start);
  bomb->Run(start, start + kLift, overEnd, end, [thrower = Handle<Ally20008>(this), bomb] {
    // The damage depends on the thrower's attack, so the handle is tested when the bomb arrives.
    if (thrower) thrower->Explode(bomb->Object());
  });
}

void Ally20008::Explode(SceneObject& bomb) {
  constexpr float kRadius = 5, kDamageFactor = 2;
  for (const Handle<Enemy>& enemy : GetTheClosestEnemies(bomb, CharacterExtension::kEveryone, kRadius)) {
    // Everyone within the radius takes twice the attack in full, however many there are.
    enemy->TakeDame(kDamageFactor * attackStat());
  }
  Projectiles().Show(kStormCaller, ProjectileType::skill, bomb.Position(), kEffectSeconds);
  Effects().Show(EffectType::Explosion, kExplosion, bomb.Position(), kEffectSeconds);
  // At scale 0 the bomb is out of sight for the 1.5 seconds until it returns to the pool.
  bomb.SetScale(0);
  ProjectilePool::ReturnPool(bomb, kEffectSeconds);
}

// ---- Frost priestess ----

void Ally20009::DoSkill() {
  constexpr size_t kMaxFrozen = 4;
  constexpr Vec3 kBelowBody{0, -1, 0};
  constexpr float kShardSeconds = 2.5f;
  for (const ThisUse<Enemy>& enemy : FirstWithout(&Enemy::GetFreeze, kMaxFrozen)) {
    auto* ice = Projectiles().GetSkill<Skill20009>(Id());
    // The skill object is fetched before the shards are shown, so no enemy gets shards without
    // being frozen.
    if (!ice) return;
    Projectiles().Show(Id(), ProjectileType::sub_skill, enemy->body->Position() + kBelowBody, kShardSeconds);
    ice->SetFreeze(*enemy.Get());
  }
}

// ---- Marksman ----

void Ally20010::DoSkill() {
  constexpr float kDamageFactor = 2;
  // The loop also covers the case without enemies, in which no bolt is fired.
  for (const Handle<Enemy>& strongest : CharacterExtension::GetTheHighestHPEnemies(1)) {
    // The enemy is chosen at the release and the damage worked out on impact: an attack of 80 then
    // deals 160.
    FireBolt(*strongest, [this](Enemy& struck) { struck.TakeDame(kDamageFactor * attackStat()); });
  }
}

}  // namespace mergehold
