/*
 * Ties the inventory window's child views to the roster, the bag and the item tooltip. The window
 * itself remembers just which grid is shown; the roster keeps the current hero, so a change of
 * hero is stored there before the views redraw. A right-click event on an item opens the tooltip
 * with callbacks into this window, one to put the item on or take it off and one to redraw after
 * an upgrade or a sale. The equipment view can refuse a change of equipment, and only an accepted
 * one is saved.
 */
#include "screens/inventory/inventory_window.h"

#include "engine/ui/button.h"
#include "framework/ui/ui_frame.h"
#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "screens/inventory/equipment_view.h"
#include "screens/inventory/grid_view.h"
#include "screens/inventory/hero_info_view.h"
#include "screens/inventory/item_tooltip.h"

namespace mergehold {
namespace {

constexpr int kNoHero = -1;

PlayerCharacter& Roster() { return DataPlayer::GetModule<PlayerCharacter>(); }

}  // namespace

void UIModuleInventoryHandle::Describe(Fields<UIModuleInventoryHandle>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("equipmentView", &UIModuleInventoryHandle::equipmentView);
  fields.Required("inventoryView", &UIModuleInventoryHandle::inventoryView);
  fields.Required("characterInfoView", &UIModuleInventoryHandle::characterInfoView);
  fields.Required("characterView", &UIModuleInventoryHandle::characterView);
  fields.Required("itemTab", &UIModuleInventoryHandle::itemTab);
  fields.Required("characterTab", &UIModuleInventoryHandle::characterTab);
  fields.Required("leftBtn", &UIModuleInventoryHandle::leftBtn);
  fields.Required("rightBtn", &UIModuleInventoryHandle::rightBtn);
}

void UIModuleInventoryHandle::AddListeners() {
  AWindowController::AddListeners();
  itemTab->clicked.Connect(this, &UIModuleInventoryHandle::OnClickInventoryItem);
  characterTab->clicked.Connect(this, &UIModuleInventoryHandle::OnClickInventoryCharacter);
  leftBtn->clicked.Connect(this, &UIModuleInventoryHandle::OnNextCharacterLeft);
  rightBtn->clicked.Connect(this, &UIModuleInventoryHandle::OnNextCharacterRight);
  characterInfoView->levelledUp.Connect(this, &UIModuleInventoryHandle::OnHeroLevelled);

  // The views are this window's children, so none of them outlives it.
  equipmentView->OnRightClickEvent = [this](const ItemPtr& item) { ShowToolTip(item, false); };
  inventoryView->OnRightClickEvent = [this](const ItemPtr& item) { ShowToolTip(item, true); };
  characterView->OnRightClickEvent = [this](const ResourcePtr& hero) {
    // The event carries a hero, while UpdateCharacter works with the roster's index, so the id is
    // looked up first.
    UpdateCharacter(Roster().GetIndexWithCharacterId(hero->id));
  };
}

void UIModuleInventoryHandle::OnPropertiesSet() {
  inventoryView->InitData();
  characterView->InitData(UIModuleInventoryCommonView::COLUMN);
  equipmentView->InitOrUpdateView();
  characterInfoView->UpdateCharacterView();
  Filter(InventoryType::Character);
  OnChangePositionInOut(Properties().In, Properties().Out);
}

void UIModuleInventoryHandle::Filter(InventoryType type) {
  // The new type is stored before the test, so asking again for the grid on show changes nothing.
  // None is stored too, but leaves both grids as they are.
  if (std::exchange(currentType_, type) == type || type == InventoryType::None) return;
  const bool showsItems = type == InventoryType::Item;
  inventoryView->Object().SetActive(showsItems);
  characterView->Object().SetActive(!showsItems);
  // A tab's disabled look is its chosen one.
  itemTab->SetInteractable(!showsItems);
  characterTab->SetInteractable(showsItems);
}

void UIModuleInventoryHandle::ShowNeighbour(bool isLeft) {
  UpdateCharacter(Roster().GetIndexNextCharacterWithCharacterId(isLeft));
  // UpdateCharacter does not redraw the hero grid, so that happens here.
  characterView->ReloadData();
}

void UIModuleInventoryHandle::UpdateCharacter(int characterId) {
  if (characterId == kNoHero) return;
  // The views are not told which hero to show, so the roster must hold the new one before they
  // redraw.
  Roster().SetCurrentCharacter(characterId);
  equipmentView->InitOrUpdateView();
  inventoryView->ReloadData();
  characterInfoView->UpdateCharacterView();
}

void UIModuleInventoryHandle::ShowToolTip(const ItemPtr& item, bool isInInventory) {
  // The panel's buttons run these callbacks after this method has returned, so they capture copies
  // of the handle, the chosen method and the item pointer, not references to the arguments.
  const Handle<UIModuleInventoryHandle> window = this;
  const auto move = isInInventory ? &UIModuleInventoryHandle::Equip : &UIModuleInventoryHandle::Unequip;
  ItemToolTipProperties properties([=] { (*window.*move)(item); }, item, isInInventory);
  properties.itemChanged = [window] { window->OnItemChanged(); };
  UIFrame::Instance()->ShowPanel(PanelIds::ItemToolTip, std::move(properties));
}

void UIModuleInventoryHandle::Equip(const ItemPtr& item) {
  const auto reload = [this] { inventoryView->ReloadData(); };
  const auto showStatAndUnEquip = [this](const ItemPtr& putOn, const ItemPtr& takenOff) {
    characterInfoView->ShowStatModifier(putOn, takenOff);
    // Without a replaced item, takenOff is null: the stat display still runs, but there is nothing
    // to remove from the hero's info.
    if (takenOff) characterInfoView->UnEquip(*takenOff);
  };
  if (!equipmentView->AddToEquip(item, reload, showStatAndUnEquip)) return;
  characterInfoView->Equip(*item);
  DataPlayer::GetModule<PlayerInventory>().Save();
}

void UIModuleInventoryHandle::Unequip(const ItemPtr& item) {
  // This captures item by reference, so it is valid only until Unequip returns.
  const auto reload = [&] { inventoryView->ReloadDataWithInventoryId(item->inventoryId); };
  const auto showStat = std::bind_front(&UIModuleCharacterInfoView::ShowStatModifier, characterInfoView);
  if (!equipmentView->RemoveToUnequip(item, reload, showStat)) return;
  characterInfoView->UnEquip(*item);
  DataPlayer::GetModule<PlayerInventory>().Save();
}

void UIModuleInventoryHandle::OnItemChanged() {
  // The changed item may be in the bag or on the hero, and the callback does not say which, so
  // both sides are redrawn.
  inventoryView->ReloadDataInPlace();
  equipmentView->InitOrUpdateView();
  characterInfoView->UpdateCharacterView();
}

void UIModuleInventoryHandle::OnHeroLevelled() { characterView->ReloadData(); }

}  // namespace mergehold
