// The last stop before a battle, where the player picks the heroes to roll from.
#pragma once

#include "framework/ui/panel_controller.h"
#include "screens/inventory/grid_cell.h"
#include "screens/lineup/foundation_properties.h"

namespace mergehold {

class UIModuleEquipmentCharacter;
class UIModuleInventoryCommonView;

class UIModuleFoundation : public APanelController<FoundationProperties> {
 public:
  static void Describe(Fields<UIModuleFoundation>& fields);

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  void OnEquipCharacter(const ResourcePtr& tapped);
  void OnUnEquipCharacter(const ResourcePtr& tapped);
  /// Starts the battle when every slot is filled, and at most once for each showing.
  void Fight();

  Handle<UIModuleInventoryCommonView> characterView;
  Handle<UIModuleEquipmentCharacter> equipCharacterView;
  Handle<Button> fightBtn;

  bool fightStarted_ = false;
};

}  // namespace mergehold
