/*
 * Keeps the auras that some fighters lend and makes the heroes on the field carry their modifiers.
 * The first source of an aura fills it and hands it round, and the loss of the last captain takes
 * the bonus back. Adding and removing both go through `SetCarried`, which can be repeated without
 * doubling a bonus. The field is read from `GamePlayController`, so a hero has to be in its list
 * to gain or lose anything.
 */
#include "battle/flow/stat_modifier_controller.h"

#include "battle/flow/game_play_controller.h"

namespace mergehold {
namespace {

constexpr float kCaptainAtkPercent = 30;

const std::vector<Handle<Ally>>& Field() { return GamePlayController::instance()->towerList; }
bool IsOnField(const Ally& ally) { return GamePlayController::instance()->ContainAlly(ally); }

/// Makes the hero carry each modifier of the aura once, or not at all. Stats that it lacks are passed over.
void SetCarried(Ally& hero, const StatModifierData& aura, bool carried) {
  for (const StatModifierPtr& modifier : aura.statModifiers) {
    ItemStat* stat =
        hero.dataInGame.characterResource->GetStatWithType(static_cast<StatType>(modifier->Order));
    if (!stat || stat->baseStat.ContainerModifier(modifier) == carried) continue;
    if (carried) {
      stat->baseStat.AddModifier(modifier);
    } else {
      stat->baseStat.RemoveModifier(modifier);
    }
  }
}

/// Counts `source` unless it is counted, and answers whether the aura had no source before.
bool Count(StatModifierData& aura, Ally& source) {
  // Read before the insertion, after which the list is no longer empty.
  const bool first = aura.sources.empty();
  if (std::ranges::count(aura.sources, &source, &Handle<Ally>::Get) == 0) aura.sources.emplace_back(&source);
  return first;
}

}  // namespace

void StatModifierController::AddStatModifer200001(Ally& ally) {
  StatModifierData& aura = GetDataWithId(ally.Id());
  if (!Count(aura, ally)) return;
  for (const auto& [type, stat] : ally.dataInGame.characterResource->characterStats) {
    aura.statModifiers.push_back(
        std::make_shared<StatModifier>(stat.baseStat.MaxValue(), StatModType::Flat, static_cast<int>(type)));
  }
  for (const Handle<Ally>& hero : Field()) SetCarried(*hero, aura, true);
}

void StatModifierController::AddAtkBonus20004(Ally& ally) {
  if (!IsOnField(ally)) return;
  StatModifierData& aura = GetDataWithId(ally.Id());
  if (!Count(aura, ally)) return AddModifiers(ally);
  // The modifier stays in the record after the last captain leaves, so a later first captain hands
  // out the same one instead of adding a second 30 percent.
  if (aura.statModifiers.empty()) {
    aura.statModifiers.push_back(std::make_shared<StatModifier>(kCaptainAtkPercent, StatModType::PercentAdd,
                                                                static_cast<int>(StatType::Atk)));
  }
  for (const Handle<Ally>& hero : Field()) AddModifiers(*hero);
}

void StatModifierController::RemoveAtkBonus20004(Ally& ally) {
  // This takes effect only while the captain is still on the field, so call this method before
  // taking the captain off.
  RemoveModifier(ally);
  StatModifierData& aura = GetDataWithId(ally.Id());
  // Stops for a captain that was not counted, and while another one still lends the bonus.
  if (std::erase(aura.sources, Handle<Ally>(&ally)) == 0 || !aura.sources.empty()) return;
  for (const Handle<Ally>& hero : Field()) SetCarried(*hero, aura, false);
}

void StatModifierController::AddModifiers(Ally& ally) {
  if (!IsOnField(ally)) return;
  // For an aura without sources the flag is false, so this also strips whatever the hero still
  // carries of it.
  for (const auto& [id, aura] : auras_) SetCarried(ally, aura, aura.count() > 0);
}

void StatModifierController::RemoveModifier(Ally& ally) {
  if (!IsOnField(ally)) return;
  for (const auto& [id, aura] : auras_) SetCarried(ally, aura, false);
}

}  // namespace mergehold
