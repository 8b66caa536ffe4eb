/*
 * Gives a hero its stats, looks and targets, and readies it for reuse. OnCreate sets up the data,
 * LoadData derives range, target count, skin and effect from the id and the star, and OnResetData
 * undoes auras, field listing and star. LoadData has to run again after a change of star.
 * Ally200001 loads itself at creation and shows its health on a bar.
 */
#include "battle/characters/ally.h"

#include "battle/characters/bars.h"
#include "battle/characters/enemy.h"
#include "battle/characters/skins.h"
#include "battle/characters/targeting.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/stat_modifier_controller.h"
#include "battle/pools/object_pools.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/player/player_character.h"

namespace mergehold {
namespace {

constexpr Vec3 kStarColumnsPosition{-2.1f, 2, 0};
constexpr float kStarColumnsScale = 0.012f;
constexpr float kStarEffectScale = 2.5f;
constexpr int kHeroDeathEffect = 2;

}  // namespace

void Ally::Describe(Fields<Ally>& fields) {
  fields.Inherit<Character>();
  fields.Optional("starConfig", &Ally::starConfig);
}

CharacterPtr Ally::GetCharacterResource(int characterId) {
  const CharacterPtr owned = DataPlayer::GetModule<PlayerCharacter>().GetCharacterWithId(characterId);
  // A hero the player does not own is built at level 1.
  return CharacterResource::CreateInstance(ResourceType::CharacterType, characterId, 1,
                                           owned ? owned->level : 1);
}

void Ally::OnCreate() {
  Character::OnCreate();
  SetDataInGame(GetCharacterResource(id_));
  SetupStarAndScaleHero();
  SetCastSkill(true);
}

void Ally::SetupStarAndScaleHero() {
  if (allyType != AllyType::Tower) return;
  Object().SetScale(SCALE);
  if (!starConfig) return;
  starConfig->Object().SetLocalPosition(kStarColumnsPosition);
  starConfig->Object().SetScale(kStarColumnsScale);
}

void Ally::LoadData() {
  characterStatHelper_ = LoadResourceController::GetCharacterStat()->GetItemStatDataWithItemId(Id());
  if (!characterStatHelper_) throw DataError(fmt::format("the hero table has no row {}", Id()));
  Character::LoadData();
  rangeAttack = characterStatHelper_->rangeAttack;
  targetCount = characterStatHelper_->target;

  skeletonAnim->SetSkin(SkinForStar(*skeletonAnim->Data(), dataInGame.STAR()));
  SetupVisualHero();
  if (starConfig) starConfig->SetStar(dataInGame.STAR());
}

void Ally::SetupVisualHero() {
  // Without this, a merge would leave the old star's effect on the body beside the new one.
  if (visualHero_) visualHero_->Return();
  SceneObject* effect = EffectPool::instance()->GetObjectPooling(EffectType::Visual_Hero, dataInGame.STAR());
  if (!effect) return;
  // In the hero's own units, so that it fits on the bench as on the field.
  effect->SetScale(kStarEffectScale);
  AttachAtOrigin(*effect, *body);
  visualHero_ = &Pooled::Of(*effect);
}

void Ally::OnResetData() {
  RemoveAdditiveStats();
  GamePlayController::instance()->RemoveAlly(*this);
  // RollSlot::Summon does not set the star, so a reused hero gets its star 1 here.
  SetStar(1);
  SetCastSkill(true);
  Character::OnResetData();
}

bool Ally::CanSkill() const {
  // A bench hero is not in the field list and so casts no skill.
  return Character::CanSkill() && GamePlayController::instance()->ContainAlly(*this);
}

// Needs LoadData to have run, which sets the row.
float Ally::cooldownSkill() const { return characterStatHelper_->coolDown; }

int Ally::DeathEffectId() const { return kHeroDeathEffect; }

void Ally::AddAdditiveStats() { StatModifierController::instance()->AddModifiers(*this); }

void Ally::RemoveAdditiveStats() { StatModifierController::instance()->RemoveModifier(*this); }

void Ally::UpdateManyEnemyTarget(const EnemyList& characterList) {
  CharacterExtension::UpdateManyEnemyTarget(*this, characterList);
}

void Ally::SwitchToEnemyBoss(const EnemyList& characterList) {
  const Vec3 from = body->Position();
  int bosses = 0;
  for (const Handle<Enemy>& enemy : characterList) {
    if (bosses >= targetCount) break;
    // The range is exclusive. With `targetCount` 2 and `rangeAttack` 5, living bosses at distances
    // 3, 5 and 4 give the first and the third.
    if (!enemy->IsBoss() || enemy->IsDie() || Length(enemy->Position() - from) >= rangeAttack) continue;
    // The old targets go when the first boss qualifies; with none in reach they stay.
    if (bosses++ == 0) targets.clear();
    targets.push_back(enemy);
  }
}

void Ally200001::Describe(Fields<Ally200001>& fields) {
  fields.Inherit<Ally>();
  fields.Required("fillBar", &Ally200001::fillBar);
}

void Ally200001::OnCreate() {
  Ally::OnCreate();
  LoadData();
  AddAdditiveStats();
  // Read after the stats and the modifiers, so that the bar's full mark includes both.
  maxHp_ = hpStat;
}

void Ally200001::AddAdditiveStats() { StatModifierController::instance()->AddStatModifer200001(*this); }

void Ally200001::TakeDame(float dame) {
  Ally::TakeDame(dame);
  // Uses the health left after the base has handled the hit: 150 of 200 fills the bar to 0.75.
  fillBar->UpdateFillBar(hpStat / maxHp_);
}

}  // namespace mergehold
