/*
 * Fills a pack's card in the shop and runs its openings. Both buttons lead to Open, which draws
 * the first rewards and gives the opening panel one callback to draw again and one to credit the
 * rewards and settle the cost. The button only picks the settlement; whether the draw is free is
 * decided when that settlement runs. Drawing also reports an opening, so GetRewards must not be
 * called just to look at rewards.
 */
#include "screens/gacha/gacha_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "framework/ui/ui_frame.h"
#include "game/config/gacha_table.h"
#include "game/player/player_money.h"
#include "game/quests/publisher_service.h"
#include "screens/gacha/open_gacha_panel.h"
#include "screens/popups/reward_toast.h"
#include "screens/services/tracking_manager.h"

namespace mergehold {

void GachaView::Describe(Fields<GachaView>& fields) {
  fields.Inherit<GachaOffer>();
  fields.Required("nameTxt", &GachaView::nameTxt);
  fields.Required("helpBtn", &GachaView::helpBtn);
  fields.Required("iconContainer", &GachaView::iconContainer);
}

void GachaView::OnCreate() {
  gacha1Btn->clicked.Connect(this, &GachaView::OnClickGacha);
  gachaFreeBtn->clicked.Connect(this, &GachaView::OnClickFreeGacha);
  helpBtn->clicked.Connect(this, &GachaView::OnClickHelp);
}

void GachaView::InitOrUpdateView(const GachaData& data) {
  ShowPack(data, data.isGacha1);
  nameTxt->SetText(Localization::Current().Get("shop", fmt::format("gacha_pack_{}", data.id)));
  const std::vector<Resource> highlights = data.GetResourceDisplayList();
  const std::vector<IconView*> icons = iconContainer->GetAllInChildren<IconView>();
  // The number of icons is fixed by the card. With 3 icons, 5 highlights show only the first 3,
  // and 2 highlights hide the last icon.
  for (size_t i = 0; i < icons.size(); ++i) {
    icons[i]->Object().SetActive(i < highlights.size());
    if (i < highlights.size()) icons[i]->SetData(highlights[i]);
  }
}

void GachaView::OnClickGacha() {
  if (CanAfford()) Open(&GachaView::SettlePaidOpening);
}

void GachaView::OnClickHelp() const { ShowRewardToast(gachaData_->GetRewardList()); }

void GachaView::Open(Settlement settle) {
  // The panel gets callbacks that run later, so they hold a handle to the card.
  const Handle<GachaView> card = this;
  const auto creditAndCharge = [card, settle](std::span<const Reward> rewards) {
    Reward::RecieveManyRewards(rewards);
    std::invoke(settle, *card);
    // The settlement may have started a new wait, so the buttons and the countdown are drawn again
    // after it.
    card->Refresh();
  };
  UIFrame::Instance()->ShowPanel(PanelIds::OpenGacha, OpenGachaProperties(
                                                          GetRewards(), [card] { return card->GetRewards(); },
                                                          creditAndCharge, gachaData_->consumeGacha));
}

std::vector<Reward> GachaView::GetRewards() const {
  ReportOpening();
  return gachaData_->isGacha1 ? gachaData_->GetGacha1() : gachaData_->GetGacha10();
}

void GachaView::ReportOpening() const {
  TrackingManager::instance()->PushEvent(EventTracking::GachaItem);
  PublisherService::NotifyListener(GachaListenerData(1));
}

// Replaces the base version without calling it, so neither the GachaItem event nor the listener
// notice is sent.
void GachaHeroView::ReportOpening() const {
  TrackingManager::instance()->PushEvent(EventTracking::GachaHero);
}

// The free draw may have come round since the card was pressed. Taking it uses it up.
void GachaView::SettlePaidOpening() const { gachaData_->isGacha1&& IsFreeGacha() ? UseFreeDraw() : Charge(); }

// Opening again after a free draw costs the price, and the wait begins anew all the same.
void GachaView::SettleFreeOpening() const {
  // Must be asked before UseFreeDraw, which restarts the wait: in the other order the free draw
  // would already look spent and be charged.
  if (!IsFreeGacha()) Charge();
  UseFreeDraw();
}

void GachaView::Charge() const {
  const Reward& price = gachaData_->consumeGacha;
  DataPlayer::GetModule<PlayerMoney>().SubOne(price.resId, price.resNumber);
}

}  // namespace mergehold
