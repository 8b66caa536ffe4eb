/*
 * Registers the component types of the item grid, the hero grid, the equipment slots, the tooltip
 * and the hero panel.
 */
#include "screens/inventory/components.h"

#include "engine/assets/template.h"
#include "screens/inventory/equipment_view.h"
#include "screens/inventory/grid_view.h"
#include "screens/inventory/hero_info_view.h"
#include "screens/inventory/inventory_window.h"
#include "screens/inventory/item_tooltip.h"
#include "screens/inventory/star_bar.h"
#include "screens/inventory/stat_changes.h"

namespace mergehold {

void AddInventoryComponents(ComponentTypes& types) {
  // A grid goes in together with its row and its cell, because the grid makes rows from a template
  // and each row makes cells from another.
  types.Add<UIModuleInventoryView, UIModuleInventoryMasterCellView, UIModuleInventoryItemView>();
  types.Add<UIModuleInventoryCommonView, UIModuleInventoryCommonMasterCellView,
            UIModuleInventoryCommonItemView>();
  types.Add<UIModuleInventoryHandle, UIModuleEquipmentView, UIModuleEquipmentItemView>();
  types.Add<UIModuleItemToolTipView, StatItemView>();
  types.Add<UIModuleCharacterInfoView, StatView, StarConfig, ShowStatModifiers, StatModifierView>();
}

}  // namespace mergehold
