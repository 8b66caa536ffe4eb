#include "screens/inventory/components.h"

#include "engine/assets/template.h"
#include "screens/inventory/grid_view.h"

namespace mergehold {

void AddInventoryComponents(ComponentTypes& types) {
  types.Add<UIModuleInventoryView, UIModuleInventoryMasterCellView, UIModuleInventoryItemView>();
  types.Add<UIModuleInventoryCommonView, UIModuleInventoryCommonMasterCellView,
            UIModuleInventoryCommonItemView>();
}

}  // namespace mergehold
