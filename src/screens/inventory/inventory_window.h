// The inventory tab: the current hero with the equipment, beside the roster or the bag.
#pragma once

#include "framework/ui/window_controller.h"
#include "game/economy/item_resource.h"

namespace mergehold {

// The header holds only handles to these views, so declarations are enough here and the source
// file includes the definitions.
class UIModuleCharacterInfoView;
class UIModuleEquipmentView;
class UIModuleInventoryCommonView;
class UIModuleInventoryView;

/// Which grid is shown.
enum class InventoryType { None, Item, Character };

class UIModuleInventoryHandle : public AWindowController<SlideProperty> {
 public:
  static void Describe(Fields<UIModuleInventoryHandle>& fields);

  void OnClickInventoryItem() { Filter(InventoryType::Item); }
  void OnClickInventoryCharacter() { Filter(InventoryType::Character); }
  void Filter(InventoryType type);

  void OnNextCharacterLeft() { ShowNeighbour(true); }
  void OnNextCharacterRight() { ShowNeighbour(false); }
  /// Makes that hero the current one; -1 does nothing.
  void UpdateCharacter(int characterId);

  void Equip(const ItemPtr& item);
  void Unequip(const ItemPtr& item);

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  // Each showing asks Filter for the hero grid, and Filter ignores a type that is already stored.
  // Going back to None lets that request take effect even if the window was last left on the hero
  // grid.
  void OnDisable() override { currentType_ = InventoryType::None; }

  void ShowNeighbour(bool isLeft);
  // isInInventory also decides what the panel's equip button does: true leads to Equip, false to
  // Unequip.
  void ShowToolTip(const ItemPtr& item, bool isInInventory);
  void OnItemChanged();
  void OnHeroLevelled();

  Handle<UIModuleEquipmentView> equipmentView;
  Handle<UIModuleInventoryView> inventoryView;
  Handle<UIModuleCharacterInfoView> characterInfoView;
  Handle<UIModuleInventoryCommonView> characterView;
  Handle<Button> itemTab, characterTab;
  Handle<Button> leftBtn, rightBtn;

  InventoryType currentType_ = InventoryType::None;
};

}  // namespace mergehold
