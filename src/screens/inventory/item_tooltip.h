// The panel that describes one item, and upgrades, sells, equips or takes it off.
#pragma once

#include "framework/ui/panel_controller.h"
#include "game/economy/item_resource.h"
#include "widgets/price_views.h"

namespace mergehold {

class UIModuleInventoryItemView;

struct ItemToolTipProperties : PanelProperties {
  /// Without an item, the panel is empty and its buttons do nothing.
  ItemToolTipProperties() = default;
  ItemToolTipProperties(std::function<void()> equipOrUneqip, ItemPtr itemResource, bool isInInventory)
      : equipOrUneqip(std::move(equipOrUneqip)),
        itemResource(std::move(itemResource)),
        isInInventory(isInInventory) {}

  std::function<void()> equipOrUneqip;
  ItemPtr itemResource;
  bool isInInventory = false;  ///< False for an item that a hero wears.
  /// Runs after an upgrade or a sale, so that the opener can redraw. May be empty.
  std::function<void()> itemChanged;
};

/// One stat of an item, with what the next upgrade adds to it.
class StatItemView : public Component {
 public:
  static void Describe(Fields<StatItemView>& fields);

  void SetData(const ItemStat& itemStat, int itemLevel, int rarity, bool isMax);

 private:
  Handle<Text> value;
  Handle<Image> icon;
};

class UIModuleItemToolTipView : public APanelController<ItemToolTipProperties> {
 public:
  static void Describe(Fields<UIModuleItemToolTipView>& fields);

  void UpdateView();
  void OnClickUpgrade();
  /// Only closes the panel when the item is worn.
  void OnClickSellItem();
  void OnClickEquip();

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  /// The buttons can still be pressed while the panel leaves, when its item may be sold or moved.
  void WhileHiding() override { item_ = nullptr; }

  void UpdateUI();
  void ReportChange() const;

  Handle<UIModuleInventoryItemView> itemView;
  Handle<Text> localizeDescribeItem;
  Handle<Text> levelTxt;
  Handle<Text> equipOrUnequipTxt;
  Handle<Button> upgradeBtn, sellItemBtn, equipBtn;
  Handle<Image> frame;
  Handle<SceneObject> statAnchor, materialAnchor;
  Handle<MoneyBarRequireView> sellPrice;

  ItemPtr item_;
  ViewList<StatItemView> statItemViews_;
  ViewList<RequireIconView> requireViews_;
};

}  // namespace mergehold
