/*
 * Builds one tab per gacha pack and a single layout that shows the chosen pack and hands out its
 * draws. When the window's properties arrive, the configured packs become tabs and the first pack
 * goes on view. A click on a tab runs the callback given to SetupAction, which passes that tab's
 * pack to UpdateView. The draw buttons are wired once and read gachaData_ at the click, so they
 * need no rewiring when the pack changes. Paid and free draws all end in Grant.
 */
#include "screens/gacha/gacha_window.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/gacha_table.h"
#include "game/config/load_resource_controller.h"
#include "screens/popups/reward_toast.h"

namespace mergehold {

void GachaTab::Describe(Fields<GachaTab>& fields) {
  fields.Required("tabBtn", &GachaTab::tabBtn);
  fields.Required("nameTab", &GachaTab::nameTab);
}

void GachaTab::SetupAction(const GachaData& data, std::function<void(const GachaData&)> showGacha) {
  Object().SetName(fmt::format("tab_{}", data.id));
  nameTab->SetText(fmt::format("Tab {}", data.id));
  // A tab that is set up again would otherwise keep its earlier connection, and one click would
  // then show two packs.
  tabBtn->clicked.Disconnect(this);
  // The pack is captured by reference, so it must outlive this connection. OnPropertiesSet passes
  // elements of the configuration's own list, not of a local copy.
  tabBtn->clicked.Connect(this, [&data, show = std::move(showGacha)] { show(data); });
}

void UIGachaLayout::Describe(Fields<UIGachaLayout>& fields) {
  fields.Inherit<GachaOffer>();
  fields.Required("gacha10Btn", &UIGachaLayout::gacha10Btn);
  fields.Required("iconCurrencyGacha10", &UIGachaLayout::iconCurrencyGacha10);
  fields.Required("priceGacha10", &UIGachaLayout::priceGacha10);
}

void UIGachaLayout::OnCreate() {
  gacha1Btn->clicked.Connect(this, [this] {
    if (CanAfford()) Grant(gachaData_->GetGacha1());
  });
  gacha10Btn->clicked.Connect(this, [this] {
    if (CanAfford()) Grant(gachaData_->GetGacha10());
  });
  gachaFreeBtn->clicked.Connect(this, [this] {
    // The free draw is used up first, so that the Refresh inside Grant already sees it as spent.
    UseFreeDraw();
    Grant(gachaData_->GetGacha1());
  });
}

void UIGachaLayout::UpdateView(const GachaData& data) {
  ShowPack(data, true);
  const Reward price = data.GetRequireGacha10();
  iconCurrencyGacha10->sprite = LoadResourceController::GetMoneyIcon(price.resId);
  priceGacha10->SetText(std::to_string(price.resNumber));
}

void UIGachaLayout::Grant(const std::vector<Reward>& rewards) {
  Reward::RecieveManyRewards(rewards);
  Refresh();
  ShowRewardToast(rewards);
}

void UIModuleGacha::Describe(Fields<UIModuleGacha>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("gachaAnchor", &UIModuleGacha::gachaAnchor);
  fields.Required("layout", &UIModuleGacha::layout);
}

void UIModuleGacha::OnPropertiesSet() {
  const std::vector<GachaData>& packs = LoadResourceController::GetGachaConfigCollection()->dataGroups;
  gachaTabList_.Show(*LoadResourceController::GetGachaTab(), *gachaAnchor, packs,
                     [this](GachaTab& tab, const GachaData& pack) {
                       tab.SetupAction(pack, [this](const GachaData& chosen) { layout->UpdateView(chosen); });
                     });
  // No tab has been clicked yet, so the first pack is shown here. With an empty pack list, at()
  // throws std::out_of_range.
  layout->UpdateView(packs.at(0));
}

}  // namespace mergehold
