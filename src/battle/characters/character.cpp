/*
 * Runs the part of a fighter's life that heroes, the keep and enemies share, from loading stats to
 * the return into the pool. `Skill` starts a routine that plays the cast; the animation's own
 * event, arriving through `HandleEvent`, releases the effect and tells the routine that a
 * cool-down is due. `Die` lets the death sequence run once per use, and `OnResetData` clears what
 * the use left behind so that the object can serve again.
 */
#include "battle/characters/character.h"

#include "battle/pools/hero_pool.h"
#include "battle/pools/object_pools.h"
#include "engine/core/random.h"

namespace mergehold {
namespace {

// Each is the name of an animation and of the event that releases its effect.
constexpr std::string_view kAttack = "attack";
constexpr std::string_view kSkill = "skill";

constexpr int kCommonDeathEffects = 2;

}  // namespace

void Character::Describe(Fields<Character>& fields) {
  fields.Required("skeletonAnim", &Character::skeletonAnim);
  fields.Required("sorting", &Character::sorting);
  fields.Required("body", &Character::body);
  fields.Required("hand", &Character::hand);
  fields.Optional("speedBonus", &Character::speedBonus);
}

void Character::OnCreate() {
  // `SetSpeedBonus` overwrites the field, so the loaded value is kept here for `OnResetData` to
  // restore.
  authoredSpeedBonus_ = speedBonus;
  skeletonAnim->eventRaised.Connect(this, &Character::HandleEvent);
}

void Character::LoadData() {
  dataInGame.characterResource->ReloadCharacterStat();
  RefreshHP();
}

BaseStat& Character::Stat(StatType type) const {
  ItemStat* stat = dataInGame.characterResource->GetStatWithType(type);
  if (!stat) throw DataError(fmt::format("fighter {} has no stat {}", Id(), NameOf(type)));
  return stat->baseStat;
}

void Character::Die() {
  // The flag is set before `OnDeath` runs, so a call to `Die` from within the death sequence does
  // nothing.
  if (!std::exchange(died_, true)) OnDeath();
}

void Character::OnDeath() {
  ShowEffectDie();
  RunAnimationWithName("die", false);
}

int Character::DeathEffectId() const { return Random::Range(0, kCommonDeathEffects); }

void Character::ShowEffectDie() {
  SceneObject* effect = EffectPool::instance()->GetObjectPooling(EffectType::Die, DeathEffectId());
  if (!effect) return;
  effect->SetPosition(body->Position());
  effectDie_ = &Pooled::Of(*effect);
}

void Character::OnResetData() {
  if (effectDie_) effectDie_->Return();
  for (Pooled* attached : Object().GetAllInChildren<Pooled>()) attached->Return();
  SetBurn(false);
  SetStun(false);
  SetFreeze(false);
  targets.clear();
  runProjectTile = {};
  speedBonus = authoredSpeedBonus_;
  died_ = false;
  SetLayer(false, 0, 0);
  EndUse();
  Object().SetActive(false);
  Object().SetParent(&HeroPool::instance()->Object());
}

bool Character::HasTarget() const {
  return std::ranges::any_of(targets, [](const Handle<Character>& target) { return !target->IsDie(); });
}

void Character::Skill() {
  // Cast and cool-down are one routine, so this test holds off a second cast during both.
  if (!IsCasting()) skillCoroutine_ = mergehold::StartRoutine(Use(), CoolDown());
}

Routine Character::CoolDown() {
  skillReleased_ = false;
  Play(kSkill, false);
  // Holding the entry itself tells this cast from a later animation, even one of the same name.
  const std::shared_ptr<TrackEntry> cast = skeletonAnim->Current();
  const auto castEnded = [&] { return cast->IsComplete() || cast != skeletonAnim->Current(); };
  co_await Until(castEnded);

  // A drag may cut the cast short: before its release it costs nothing, afterwards the whole cool-down.
  if (!skillReleased_) co_return;
  canCastSkill = false;
  if (cooldownSkill() > 0) co_await Seconds(cooldownSkill());
  canCastSkill = true;
}

void Character::HandleEvent(const std::shared_ptr<TrackEntry>&, const std::string& name) {
  if (name == kAttack) {
    DoAttack();
  } else if (name == kSkill) {
    skillReleased_ = true;
    DoSkill();
  }
}

bool Character::RunAnimationWithName(std::string_view nameAnim, bool loop) {
  const std::shared_ptr<TrackEntry>& current = skeletonAnim->Current();
  // The behaviour tree asks on every tick; without this test the animation would start over each
  // time.
  if (current && current->Name() == nameAnim) return false;
  Play(nameAnim, loop);
  return true;
}

void Character::Play(std::string_view nameAnim, bool loop) {
  // An attack speed of 1.5 with a bonus of 2 plays at 3. Animations other than these two follow
  // the bonus alone.
  const float pace = nameAnim == kAttack ? atkSpeedStat() : nameAnim == kSkill ? skillSpeedStat() : 1;
  skeletonAnim->SetAnimation(nameAnim, loop).timeScale = pace * speedBonus;
}

void Character::SetLayer(bool isInGame, int layer, int ID) {
  sorting->order = isInGame ? layer + ID : layer;
  sorting->SetEnabled(isInGame);
}

}  // namespace mergehold
