/*
 * Keeps the line-up's slots in step with the roster's saved line-up. The slots are collected once
 * on creation, and a slot counts as free while it holds no resource. Adding asks the roster to
 * store the hero before the slot shows it, and removal clears both. Roster cells read the same
 * saved list to decide whether to show their mark.
 */
#include "screens/lineup/lineup_slots.h"

#include "engine/ui/text.h"
#include "game/player/player_character.h"

namespace mergehold {
namespace {

PlayerCharacter& Roster() { return DataPlayer::GetModule<PlayerCharacter>(); }

}  // namespace

void EquipmentFoundationView::SetupItem(ResourcePtr shown) {
  UIModuleInventoryCommonItemView::SetupItem(std::move(shown));
  // The argument has been moved from, so the stored resource is tested instead.
  Object().SetActive(resource != nullptr);
}

void EquipmentFoundationView::SetActiveAmount() {
  if (!amount) return;
  const bool hasCopies = resource->number > 1;
  amount->Object().SetActive(hasCopies);
  // Three copies read "+2"; a single copy hides the label.
  if (hasCopies) amount->SetText(fmt::format("+{}", resource->number - 1));
}

void FoundationView::SetActiveHide() {
  if (!hide || !Hero()) return;
  hide->SetActive(std::ranges::any_of(Roster().GetAllHeroFoundationList(),
                                      [this](const CharacterPtr& hero) { return hero->id == resource->id; }));
}

void UIModuleEquipmentCharacter::OnCreate() {
  for (EquipmentFoundationView* slot : Object().GetAllInChildren<EquipmentFoundationView>()) {
    equipments_.emplace_back(slot);
    // The handler is looked up at the time of the tap, so the panel can set it after the slots are
    // created.
    slot->SetData(nullptr, [this](const ResourcePtr& hero) {
      if (OnRightClickEvent) OnRightClickEvent(hero);
    });
  }
}

void UIModuleEquipmentCharacter::InitOrUpdateView() {
  // This is a copy taken before any filling, so when it is empty the loop below has nothing to do
  // and the newly filled slots stay as they are.
  const std::map<int, CharacterPtr> saved = Roster().GetAllHeroFoundation();
  if (saved.empty()) {
    // Once the slots are full, AddToEquip turns the remaining heroes away.
    for (const CharacterPtr& hero : Roster().GetAllCharacter()) AddToEquip(hero);
  }
  for (const auto& [index, copy] : saved) {
    if (index < 0 || index >= std::ssize(equipments_)) continue;
    // The saved copy has the level and count of the day on which the hero was picked.
    const CharacterPtr present = Roster().GetCharacterWithId(copy->id);
    equipments_[index]->SetupItem(present ? present : copy);
  }
}

bool UIModuleEquipmentCharacter::AddToEquip(const CharacterPtr& hero) {
  const std::optional<int> free = FirstFreeSlot();
  // The roster is asked last because it stores the hero. A full line-up or a hero already in it is
  // refused before anything changes.
  if (!free || GetSlotWithItem(hero->id) || !Roster().AddCharacterInFoundation(*free, hero)) return false;
  equipments_[*free]->SetupItem(hero);
  return true;
}

bool UIModuleEquipmentCharacter::RemoveToUnequip(int heroId) {
  const std::optional<int> index = GetSlotWithItem(heroId);
  if (!index) return false;
  equipments_[*index]->SetupItem(nullptr);
  Roster().RemoveCharacterInFoundation(*index);
  return true;
}

std::optional<int> UIModuleEquipmentCharacter::FirstFreeSlot() const {
  // The lowest index wins, so a gap is filled first: after slot 1 is emptied, the next hero goes
  // there even if slot 2 is taken.
  for (int i = 0; i < std::ssize(equipments_); ++i) {
    if (!equipments_[i]->resource) return i;
  }
  return std::nullopt;
}

std::optional<int> UIModuleEquipmentCharacter::GetSlotWithItem(int heroId) const {
  for (int i = 0; i < std::ssize(equipments_); ++i) {
    if (equipments_[i]->resource && equipments_[i]->resource->id == heroId) return i;
  }
  return std::nullopt;
}

}  // namespace mergehold
