// The current hero's equipment slots, and the moves between them and the bag.
#pragma once

#include "screens/inventory/grid_cell.h"

namespace mergehold {

/// A slot for one kind of item. While it is empty its object is hidden.
class UIModuleEquipmentItemView : public UIModuleInventoryItemView {
 public:
  static void Describe(Fields<UIModuleEquipmentItemView>& fields);

  void SetupItem(ItemPtr item) override;
  bool Takes(const ItemResource& item) const;

 private:
  ItemType id = ItemType::None;
};

/// Its moves change the inventory in memory only; the caller saves.
class UIModuleEquipmentView : public Component {
 public:
  /// Is told of a move just before it is made. Either item may be null.
  using ShowModifier = std::function<void(const ItemPtr& putOn, const ItemPtr& takenOff)>;

  static void Describe(Fields<UIModuleEquipmentView>& fields);

  /// Fills the slots with what the current hero wears, and hands them `OnRightClickEvent`.
  void InitOrUpdateView();
  /// Null when no slot takes that kind of item.
  Handle<UIModuleEquipmentItemView> GetSlot(const ItemResource& item) const;

  /// What the slot held goes to the end of the bag. False when nothing was moved.
  bool AddToEquip(ItemPtr item, const std::function<void()>& reloadData, const ShowModifier& showModifier);
  /// False when the item is in no slot.
  bool RemoveToUnequip(ItemPtr item, const std::function<void()>& reloadData,
                       const ShowModifier& showModifier);

  UIModuleInventoryItemView::Handler OnRightClickEvent;

 private:
  void Exchange(UIModuleEquipmentItemView& slot, const ItemPtr& putOn, const ShowModifier& showModifier);

  std::vector<Handle<UIModuleEquipmentItemView>> equipments;

  int heroId_ = 0;
};

}  // namespace mergehold
