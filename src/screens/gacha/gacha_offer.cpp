/*
 * Shows a gacha pack with either its free button or its paid one, and answers for its subclasses
 * whether a draw is free or affordable. ShowPack stores the pack and must come first, since the
 * other methods read it. The wait is worked out anew from the player's gacha data and the current
 * time, and the countdown set by Refresh calls Refresh again when it ends.
 */
#include "screens/gacha/gacha_offer.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/clock/time_manager.h"
#include "game/config/gacha_table.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_gacha.h"
#include "game/player/player_money.h"
#include "widgets/time_bar_view.h"

namespace mergehold {

void GachaOffer::Describe(Fields<GachaOffer>& fields) {
  fields.Required("background", &GachaOffer::background);
  fields.Required("iconGacha", &GachaOffer::iconGacha);
  fields.Required("iconCurrencyGacha1", &GachaOffer::iconCurrencyGacha1);
  fields.Required("priceGacha1", &GachaOffer::priceGacha1);
  fields.Required("timeGacha1", &GachaOffer::timeGacha1);
  fields.Required("gachaFreeBtn", &GachaOffer::gachaFreeBtn);
  fields.Required("gacha1Btn", &GachaOffer::gacha1Btn);
}

void GachaOffer::ShowPack(const GachaData& pack, bool hasFreeDraw) {
  gachaData_ = &pack;
  hasFreeDraw_ = hasFreeDraw;
  background->sprite = LoadResourceController::GetGachaBackground(pack.id);
  iconGacha->sprite = LoadResourceController::GetGachaIcon(pack.id);
  iconCurrencyGacha1->sprite = LoadResourceController::GetMoneyIcon(pack.consumeGacha.resId);
  priceGacha1->SetText(std::to_string(pack.consumeGacha.resNumber));
  Refresh();
}

void GachaOffer::Refresh() {
  const bool free = hasFreeDraw_ && IsFreeGacha();
  gachaFreeBtn->Object().SetActive(free);
  gacha1Btn->Object().SetActive(!free);
  // Stops the countdown of the former pack or state first, because the return below may leave
  // without setting a new one.
  timeGacha1->StopCountDown();
  if (free || !hasFreeDraw_ || !TimeManager::IsTimeKnown()) return;
  timeGacha1->Object().SetActive(true);
  // The range is negative during the wait: with an hour left it is -3600, and the countdown gets
  // 3600.
  timeGacha1->SetTimeWithMileStone(-RangeTime(), [this] { Refresh(); });
}

// A range of exactly 0 is already free. The clock is tested first, so no range is computed from an
// unknown time.
bool GachaOffer::IsFreeGacha() const { return TimeManager::IsTimeKnown() && RangeTime() >= 0; }

int64_t GachaOffer::RangeTime() const {
  return DataPlayer::GetModule<PlayerGacha>().GetRangeTime(gachaData_->id, gachaData_->timeConfig,
                                                           TimeManager::Ins()->GetCurrentTime());
}

void GachaOffer::UseFreeDraw() const {
  DataPlayer::GetModule<PlayerGacha>().SetLastTimeGacha1Free(gachaData_->id,
                                                             TimeManager::Ins()->GetCurrentTime());
}

bool GachaOffer::CanAfford() const {
  return DataPlayer::GetModule<PlayerMoney>().IsEnoughMoney(gachaData_->consumeGacha.GetResource(), true);
}

}  // namespace mergehold
