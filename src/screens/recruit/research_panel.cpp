/*
 * Takes a found hero from the offer to the roll of its outcome. Choosing a boost changes only the
 * panel's own choice and the preview; confirming takes the price, stores the choice and the start
 * time in PlayerRecruitHero, and emits stateChanged. The window then calls UpdateCollection, which
 * counts down from the stored values, so a research can be picked up again by a newly created
 * panel. At the end OnFinishTime rolls the outcome and emits once more.
 */
#include "screens/recruit/research_panel.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "framework/ui/ui_frame.h"
#include "game/clock/time_manager.h"
#include "game/clock/time_utils.h"
#include "game/config/load_resource_controller.h"
#include "game/economy/saturating.h"
#include "game/player/player_money.h"
#include "game/player/player_recruit_hero.h"
#include "game/player/player_time.h"
#include "game/player/research_rules.h"
#include "screens/inventory/hero_info_view.h"
#include "widgets/confirm_properties.h"
#include "widgets/time_bar_view.h"

namespace mergehold {
namespace {

PlayerRecruitHero& Search() { return DataPlayer::GetModule<PlayerRecruitHero>(); }
/// Without a known clock, the last time online, from which a research would end too soon.
int64_t Now() { return DataPlayer::GetModule<PlayerTime>().GetCurrentTime(); }
const RecruitHeroData& Boosts() {
  return LoadResourceController::GetRecruitHeroCollection()->GetRecruitHeroData();
}

/// For the hero that has been found.
ResearchRules Rules() {
  const int id = Search().GetIdHero();
  const auto* hero =
      LoadResourceController::GetRecruitDetailCharacterCollection()->GetDetailCharacterData(id);
  // The hero's research time and base chance come from this row, so a missing one stops here with
  // the id instead of being dereferenced.
  if (!hero) throw DataError(fmt::format("hero {} cannot be recruited", id));
  return {Boosts(), *hero};
}

// The stored additive is an input here, and OnResearch stores the result back as the additive. A
// running research therefore shows the stored value directly and does not come through here again.
int BoughtPoints(int idRate) {
  return Rules().GetRateSuccess(Boosts().GetUpgradeRateWithId(idRate), Search().GetUpgradeAdditive());
}

/// In percent.
int Chance(int boughtPoints) { return SaturatingAdd(boughtPoints, Rules().hero.rateSuccess); }

}  // namespace

void ButtonRecruitHero::Describe(Fields<ButtonRecruitHero>& fields) {
  fields.Required("btnClick", &ButtonRecruitHero::btnClick);
  fields.Required("content", &ButtonRecruitHero::content);
  fields.Required("iconTick", &ButtonRecruitHero::iconTick);
  fields.Required("require", &ButtonRecruitHero::require);
}

void ButtonRecruitHero::InitData(int id, std::string_view label, const Resource& consume,
                                 std::function<void()> action) {
  id_ = id;
  content->SetText(label);
  require->SetData(consume);
  // A button may be set up more than once; dropping the earlier connection keeps one click from
  // running two actions.
  btnClick->clicked.Disconnect(this);
  btnClick->clicked.Connect(this, std::move(action));
}

void ButtonRecruitHero::SetActiveIconTick(int currentId) {
  iconTick->SetActive(currentId == id_);
  // An unticked boost looks disabled but can still be chosen during the offer; whether it takes
  // clicks is up to SetLocked.
  btnClick->showsDisabled = currentId != id_;
}

void ButtonRecruitHero::SetLocked(bool locked) { btnClick->SetInteractable(!locked); }

void UIMainRecruit::Describe(Fields<UIMainRecruit>& fields) {
  fields.Required("characterInfo", &UIMainRecruit::characterInfo);
  fields.Required("researchBtn", &UIMainRecruit::researchBtn);
  fields.Required("totalPrice", &UIMainRecruit::totalPrice);
  fields.Required("researchingNote", &UIMainRecruit::researchingNote);
  fields.Required("boostButton", &UIMainRecruit::boostButton);
  fields.Required("buyTimeParent", &UIMainRecruit::buyTimeParent);
  fields.Required("buyRateParent", &UIMainRecruit::buyRateParent);
  fields.Required("timeCountDown", &UIMainRecruit::timeCountDown);
  fields.Required("rateSuccessText", &UIMainRecruit::rateSuccessText);
}

void UIMainRecruit::OnCreate() { researchBtn->clicked.Connect(this, &UIMainRecruit::OnClickResearch); }

void UIMainRecruit::BuildBoosts() {
  const auto build = [this](ViewList<ButtonRecruitHero>& buttons, SceneObject& parent, std::string_view kind,
                            std::span<const int> rates, auto priceOf, int& choice) {
    // Ids are positions in the rate table: the third time rate gets id 2 and the name
    // "time_boost_2", and its price is looked up with the same 2.
    int next = 0;
    buttons.Show(*boostButton, parent, rates, [&](ButtonRecruitHero& button, int rate) {
      const int id = next++;
      button.Object().SetName(fmt::format("{}_boost_{}", kind, id));
      button.InitData(id, fmt::format("{} % {}.", rate, kind), std::invoke(priceOf, Boosts(), id),
                      [this, id, &choice] {
                        // The reference leads to idTime_ or idRate_ itself, not to a local of this
                        // method, so it still holds when the click comes.
                        choice = id;
                        UpdateTicks();
                        Preview();
                      });
    });
  };
  build(timeRateBtns_, *buyTimeParent, "time", Boosts().timeRates, &RecruitHeroData::GetGemBuyTime, idTime_);
  build(buyRateBtns_, *buyRateParent, "rate", Boosts().upgradeRates, &RecruitHeroData::GetGemBuyRate,
        idRate_);
}

void UIMainRecruit::ShowOffer() {
  offeredAt_ = Now();
  UpdateUI();
  Preview();
  researchBtn->SetInteractable(TimeManager::IsTimeKnown());
  // One wait is enough however often the offer is shown. When it ends, the routine calls ShowOffer
  // again, which takes a fresh offeredAt_ and returns here because the time is now known.
  if (TimeManager::IsTimeKnown() || waitingForTime_.IsRunning()) return;
  waitingForTime_ = StartRoutine(ShowOfferOnceTimeIsKnown());
}

Routine UIMainRecruit::ShowOfferOnceTimeIsKnown() {
  const auto timeIsKnown = &TimeManager::IsTimeKnown;
  co_await Until(timeIsKnown);
  // The search may have moved on during the wait, and an offer must not be drawn over a later
  // step.
  if (Search().GetRecruitType() == RecruitType::IsFindable) ShowOffer();
}

void UIMainRecruit::UpdateCollection() {
  // A newly created panel has 0 for both choices, so the ticks have to follow what was stored when
  // the research began.
  idTime_ = Search().GetIdTime();
  idRate_ = Search().GetIdRate();
  // With a stored time of 1000, a hero time of 600 and a clock at 1450, 150 seconds remain. From
  // 1600 on the result is rolled at once, without a countdown.
  const int64_t remaining = Search().GetLastTime() + Rules().hero.time - Now();
  if (remaining <= 0) {
    OnFinishTime();
    return;
  }
  UpdateUI();
  ShowChance(Search().GetUpgradeAdditive());
  timeCountDown->SetTimeWithMileStone(remaining, [this] { OnFinishTime(); });
}

void UIMainRecruit::UpdateUI() {
  // The buttons are built at the first showing and kept; the time boosts stand for both lists,
  // which are built together.
  if (timeRateBtns_.Shown().empty()) BuildBoosts();
  const bool running = Search().GetRecruitType() == RecruitType::IsResearching;
  researchBtn->Object().SetActive(!running);
  researchingNote->SetActive(running);
  timeCountDown->Object().SetActive(true);
  for (const auto& buttons : {timeRateBtns_.Shown(), buyRateBtns_.Shown()}) {
    for (const auto& button : buttons) button->SetLocked(running);
  }
  UpdateTicks();
  characterInfo->UpdateCharacterViewWithId(Search().GetIdHero());
  characterInfo->UpdateName();
}

void UIMainRecruit::UpdateTicks() {
  for (const auto& button : timeRateBtns_.Shown()) button->SetActiveIconTick(idTime_);
  for (const auto& button : buyRateBtns_.Shown()) button->SetActiveIconTick(idRate_);
}

void UIMainRecruit::Preview() {
  // Shows a fixed length, since nothing runs yet: a hero time of 3600 with 900 seconds saved is
  // shown as 2700.
  timeCountDown->SetTimeNoCountDown(
      TimeUtils::ToTimeSpanString(Rules().hero.time - Rules().SecondsSavedBy(idTime_)));
  ShowChance(BoughtPoints(idRate_));
  totalPrice->SetData(Price());
}

void UIMainRecruit::ShowChance(int boughtPoints) {
  rateSuccessText->SetText(fmt::format("{} % success", Chance(boughtPoints)));
}

Resource UIMainRecruit::Price() const {
  // One entry of each table is always part of the price, and only their numbers count: 30 for the
  // rate and 20 for the time ask for 50 coins.
  return Resource::Money(MoneyType::Coin,
                         Boosts().GetGemBuyRate(idRate_).number + Boosts().GetGemBuyTime(idTime_).number);
}

void UIMainRecruit::OnClickResearch() {
  // Nothing is taken at this point; the payment waits for the player's yes in OnResearch.
  if (!TimeManager::IsTimeKnown() || !DataPlayer::GetModule<PlayerMoney>().IsEnoughMoney(Price(), true))
    return;
  const Handle<UIMainRecruit> panel = this;
  UIFrame::Instance()->ShowPanel(
      PanelIds::Confirm,
      ConfirmProperties(Localization::Current().Get("recruit", "confirm"), [panel] { panel->OnResearch(); }));
}

// The start is counted from the offer, less the head start. An offer shown at 1000 with a head
// start of 300 is stored as 700, so a hero time of 900 ends at 1600 instead of 1900. Time spent
// choosing counts towards the research too.
void UIMainRecruit::OnResearch() {
  PlayerRecruitHero& search = Search();
  // The dialog stood between the click and this call, so the state and the clock are checked
  // again; a research that already runs is not paid for twice.
  if (search.GetRecruitType() != RecruitType::IsFindable || !TimeManager::IsTimeKnown()) return;
  // The payment is the last condition and comes before any change to the search, so a refusal
  // leaves the offer as it was.
  if (!DataPlayer::GetModule<PlayerMoney>().SubOne(MoneyType::Coin, Price().number)) return;

  search.SetUpgradeAdditive(BoughtPoints(idRate_));
  search.SetIdRate(idRate_);
  search.SetIdTime(idTime_);
  search.SetRecruitType(RecruitType::IsResearching);
  // The time boost is a head start.
  search.SetLastTime(offeredAt_ - search.GetHeadStart());
  stateChanged.Emit();
}

void UIMainRecruit::OnFinishTime() {
  // The clock can get ahead of the countdown, which must not then end the next research too.
  timeCountDown->StopCountDown();
  PlayerRecruitHero& search = Search();
  // Both the countdown and UpdateCollection can lead here. Once the state has moved on, a further
  // call returns before it can roll again.
  if (search.GetRecruitType() != RecruitType::IsResearching) return;

  // With a chance of 35 a draw of 34 succeeds and one of 35 fails; the strict comparison makes a
  // chance of 0 fail even on a draw of 0.
  search.SetSuccess(Random::Range(0, 100) < Chance(search.GetUpgradeAdditive()));
  search.SetRecruitType(RecruitType::IsDoneResearching);
  // The save is asked for before the signal, so the window does not show an outcome ahead of it.
  search.Save();
  stateChanged.Emit();
}

}  // namespace mergehold
