/*
 * Fills the current hero's slots and moves items between them and the bag. InitOrUpdateView has to
 * run before any move, because it sets the hero id under which the moves are recorded. Both moves
 * look up the slot by the item's kind and leave the change to Exchange, then run the caller's
 * reload if there is one.
 */
#include "screens/inventory/equipment_view.h"

#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"

namespace mergehold {

void UIModuleEquipmentItemView::Describe(Fields<UIModuleEquipmentItemView>& fields) {
  fields.Inherit<GridCell>();
  fields.Required("id", &UIModuleEquipmentItemView::id);
}

void UIModuleEquipmentItemView::SetupItem(ItemPtr item) {
  GridCell::SetupItem(std::move(item));
  // Runs after the base call, which sets the resource tested here. Hiding the object also hides
  // the old picture that a null item leaves behind.
  Object().SetActive(resource != nullptr);
}

bool UIModuleEquipmentItemView::Takes(const ItemResource& item) const {
  return PlayerMoney::GetRealItemId(item.id) == static_cast<int>(id);
}

void UIModuleEquipmentView::Describe(Fields<UIModuleEquipmentView>& fields) {
  fields.Required("equipments", &UIModuleEquipmentView::equipments);
}

void UIModuleEquipmentView::InitOrUpdateView() {
  const CharacterPtr hero = DataPlayer::GetModule<PlayerCharacter>().GetCurrentCharacter();
  // Without a current hero the slots and the hero id stay as they were.
  if (!hero) return;
  heroId_ = hero->id;
  const auto worn = DataPlayer::GetModule<PlayerInventory>().GetEquipmentItemWithIdCharacter(heroId_);
  for (const auto& slot : equipments) {
    // The first worn item that fits wins. A slot without a match gets null and so hides itself.
    const auto item = std::ranges::find_if(worn, [&](const ItemPtr& each) { return slot->Takes(*each); });
    slot->SetData(item == worn.end() ? nullptr : *item, OnRightClickEvent);
  }
}

Handle<UIModuleEquipmentItemView> UIModuleEquipmentView::GetSlot(const ItemResource& item) const {
  const auto slot = std::ranges::find_if(equipments, [&](const auto& each) { return each->Takes(item); });
  return slot == equipments.end() ? nullptr : *slot;
}

bool UIModuleEquipmentView::AddToEquip(ItemPtr item, const std::function<void()>& reloadData,
                                       const ShowModifier& showModifier) {
  const auto slot = GetSlot(*item);
  // The slot is checked first, so an item that fits nowhere stays in the bag. An item that cannot
  // be taken out of the bag is not put on.
  if (!slot || !DataPlayer::GetModule<PlayerInventory>().RemoveItem(item)) return false;
  Exchange(*slot, item, showModifier);
  if (reloadData) reloadData();
  return true;
}

bool UIModuleEquipmentView::RemoveToUnequip(ItemPtr item, const std::function<void()>& reloadData,
                                            const ShowModifier& showModifier) {
  const auto slot = GetSlot(*item);
  // Compares pointers, so another item of the same kind does not count as worn.
  if (!slot || slot->resource != item) return false;
  Exchange(*slot, nullptr, showModifier);
  if (reloadData) reloadData();
  return true;
}

void UIModuleEquipmentView::Exchange(UIModuleEquipmentItemView& slot, const ItemPtr& putOn,
                                     const ShowModifier& showModifier) {
  auto& inventory = DataPlayer::GetModule<PlayerInventory>();
  // Keeps the old item, since SetupItem below overwrites the slot's resource.
  const ItemPtr takenOff = slot.resource;
  if (showModifier) showModifier(putOn, takenOff);
  // The old item is off the hero's record before the new one is added, so the two are not recorded
  // for one slot together.
  if (takenOff) {
    inventory.RemoveEquipmentItem(heroId_, takenOff);
    inventory.AddItem(takenOff);
  }
  slot.SetupItem(putOn);
  if (putOn) inventory.AddEquipmentItem(heroId_, putOn);
}

}  // namespace mergehold
