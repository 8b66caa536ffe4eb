// The row of heroes that a battle rolls from, and the cells of the line-up panel.
#pragma once

#include "screens/inventory/grid_cell.h"

namespace mergehold {

/// One slot of the line-up. It is hidden while it is empty.
class EquipmentFoundationView : public UIModuleInventoryCommonItemView {
 public:
  void SetupItem(ResourcePtr shown) override;

 private:
  /// Shows the copies beyond the first.
  void SetActiveAmount() override;
};

/// A cell of the roster, marked while its hero is in the line-up.
class FoundationView : public UIModuleInventoryCommonItemView {
  void SetActiveHide() override;
};

/// Its slots are the `EquipmentFoundationView`s below it. A hero stands in at most one, and every change is
/// saved at once. Heroes are matched by id, because the saved line-up holds copies of the roster's.
class UIModuleEquipmentCharacter : public Component {
 public:
  /// Shows the saved line-up. An empty one is first filled from the start of the roster.
  void InitOrUpdateView();
  /// Takes the first free slot. These two answer whether the line-up has changed.
  bool AddToEquip(const CharacterPtr& hero);
  bool RemoveToUnequip(int heroId);
  bool IsEnoughHeroPool() const { return !FirstFreeSlot(); }

  /// Runs on a tap on an occupied slot.
  EquipmentFoundationView::Handler OnRightClickEvent;

 private:
  void OnCreate() override;
  std::optional<int> FirstFreeSlot() const;
  std::optional<int> GetSlotWithItem(int heroId) const;

  std::vector<Handle<EquipmentFoundationView>> equipments_;
};

}  // namespace mergehold
