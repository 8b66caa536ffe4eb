/*
 * Fills the tooltip panel for one item and carries out its upgrade, sell and equip buttons. The
 * item arrives in the properties and is kept in item_, which each button tests first because it is
 * cleared while the panel hides. UpdateView refreshes the item's stats and redraws the panel, both
 * on opening and after an upgrade. Upgrades and sales change the player's inventory and wallet
 * here and then tell the opener, whereas equipping is left wholly to the callback that the opener
 * supplied.
 */
#include "screens/inventory/item_tooltip.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "framework/util/color_utils.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"
#include "screens/inventory/grid_cell.h"
#include "screens/popups/notifications.h"

namespace mergehold {
namespace {

const UpgradeItemData& UpgradeRules() {
  return LoadResourceController::GetUpgradeItemCollection()->dataGroups;
}

/// Always in coins, whatever money the table names. None when the table lacks the item's rarity.
std::optional<Resource> SalePrice(const ItemResource& item) {
  const SellItemData* row = LoadResourceController::GetSellItemCollection()->GetSellData(item.rarity);
  if (!row) return std::nullopt;
  return Resource::Money(MoneyType::Coin, row->GetPrice().number);
}

}  // namespace

void StatItemView::Describe(Fields<StatItemView>& fields) {
  fields.Required("value", &StatItemView::value);
  fields.Required("icon", &StatItemView::icon);
}

void StatItemView::SetData(const ItemStat& itemStat, int itemLevel, int rarity, bool isMax) {
  std::string line = itemStat.GetLocalizeItemView();
  // At the maximum level the present value stands alone, and no next level is asked for.
  if (!isMax) {
    const float next = itemStat.GetStatNextLevel(itemLevel, rarity).baseStat.Value();
    // The difference is rounded, not its two terms. Values of 10 now and 12 at the next level
    // append " (+2)".
    const float gain = RoundStat(next - itemStat.baseStat.Value());
    line += ColorUtils::GetStringWithColor(ColorUtils::Color3, fmt::format(" (+{})", gain));
  }
  value->SetText(line);
  icon->sprite = LoadResourceController::GetStatIcon(static_cast<int>(itemStat.statType));
}

void UIModuleItemToolTipView::Describe(Fields<UIModuleItemToolTipView>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("itemView", &UIModuleItemToolTipView::itemView);
  fields.Required("localizeDescribeItem", &UIModuleItemToolTipView::localizeDescribeItem);
  fields.Required("levelTxt", &UIModuleItemToolTipView::levelTxt);
  fields.Required("equipOrUnequipTxt", &UIModuleItemToolTipView::equipOrUnequipTxt);
  fields.Required("upgradeBtn", &UIModuleItemToolTipView::upgradeBtn);
  fields.Required("sellItemBtn", &UIModuleItemToolTipView::sellItemBtn);
  fields.Required("equipBtn", &UIModuleItemToolTipView::equipBtn);
  fields.Required("frame", &UIModuleItemToolTipView::frame);
  fields.Required("statAnchor", &UIModuleItemToolTipView::statAnchor);
  fields.Required("materialAnchor", &UIModuleItemToolTipView::materialAnchor);
  fields.Required("sellPrice", &UIModuleItemToolTipView::sellPrice);
}

void UIModuleItemToolTipView::AddListeners() {
  APanelController::AddListeners();
  upgradeBtn->clicked.Connect(this, &UIModuleItemToolTipView::OnClickUpgrade);
  sellItemBtn->clicked.Connect(this, &UIModuleItemToolTipView::OnClickSellItem);
  equipBtn->clicked.Connect(this, &UIModuleItemToolTipView::OnClickEquip);
}

void UIModuleItemToolTipView::OnPropertiesSet() {
  item_ = Properties().itemResource;
  UpdateView();
}

void UIModuleItemToolTipView::UpdateView() {
  if (!item_) return;
  // This must come before the stat lines below, which read itemStats. OnClickUpgrade raises just
  // the level and relies on this call to bring the stats up to date.
  item_->ReloadItemStats();
  itemView->SetData(item_, nullptr);
  requireViews_.Show(*LoadResourceController::GetRequireIconView(), *materialAnchor,
                     UpgradeRules().GetPrices(item_->level));
  UpdateUI();
  statItemViews_.Show(*LoadResourceController::GetStatItemView(), *statAnchor, item_->itemStats,
                      [this](StatItemView& line, const ItemStat& stat) {
                        line.SetData(stat, item_->level, item_->rarity, item_->IsMaxLevel());
                      });
}

void UIModuleItemToolTipView::UpdateUI() {
  const bool inBag = Properties().isInInventory;
  // Levels are stored from 0 and shown from 1, so both the level and its maximum get one added. A
  // stored level of 4 with a maximum of 9 reads "5/10", and the "/10" changes colour once the
  // maximum is reached.
  const std::string cap =
      ColorUtils::GetStringWithColor(item_->IsMaxLevel() ? ColorUtils::Color3 : ColorUtils::Color4,
                                     fmt::format("/{}", UpgradeRules().GetMaxLevel(item_->rarity) + 1));
  levelTxt->SetText(fmt::format("{} :{}{}", R::common::level(), int64_t{item_->level} + 1, cap));
  localizeDescribeItem->SetText(Localization::Current().Get("item", fmt::format("item_{}", item_->id)));
  equipOrUnequipTxt->SetText(inBag ? R::inventory::equip() : R::inventory::unequip());
  frame->sprite = LoadResourceController::GetFrameItemToolTip(item_->rarity);

  // A worn item has no price here, and neither has one whose rarity is absent from the sale table.
  // Both cases hide the price.
  const std::optional<Resource> price = inBag ? SalePrice(*item_) : std::nullopt;
  sellPrice->Object().SetActive(price.has_value());
  if (price) sellPrice->SetData(*price);
}

void UIModuleItemToolTipView::OnClickUpgrade() {
  if (!item_) return;
  if (item_->IsMaxLevel()) {
    ShowShortNotification(R::inventory::reach_max());
    return;
  }
  auto& wallet = DataPlayer::GetModule<PlayerMoney>();
  // Prices must be read before the level rises, because they depend on it. An item at stored level
  // 2 pays GetPrices(2), and the redraw then shows GetPrices(3).
  const std::vector<Resource> prices = UpgradeRules().GetPrices(item_->level);
  if (!wallet.IsEnoughManyMoney(prices, true)) return;

  ++item_->level;
  DataPlayer::GetModule<PlayerInventory>().Save();
  wallet.SubManyMoney(prices);
  UpdateView();
  ReportChange();
}

void UIModuleItemToolTipView::OnClickSellItem() {
  if (!item_) return;
  auto& inventory = DataPlayer::GetModule<PlayerInventory>();
  const std::optional<Resource> price = SalePrice(*item_);
  auto& wallet = DataPlayer::GetModule<PlayerMoney>();
  if (!price) {
    Log::Error("Items of rarity {} have no sale price", item_->rarity);
  } else if (wallet.CanAddOne(price->id, price->number) && inventory.RemoveItem(item_)) {
    inventory.Save();
    wallet.AddOne(price->id, price->number);
    ReportChange();
  }
  Close();
}

void UIModuleItemToolTipView::OnClickEquip() {
  if (!item_) return;
  // The opener has already bound the right action, so the panel need not ask whether the item is
  // worn. ReportChange is not called, since it serves upgrades and sales.
  if (Properties().equipOrUneqip) Properties().equipOrUneqip();
  Close();
}

void UIModuleItemToolTipView::ReportChange() const {
  if (Properties().itemChanged) Properties().itemChanged();
}

}  // namespace mergehold
