/*
 * Drives the battle's HUD and takes the player's button presses. The process controller starts
 * `CountDown` once; for a round it awaits `OnInit`, calls `SetInfo` to set up the enemy counter
 * and ends with `AfterInit`. In between, `EnemyDie` events lower the counter. Rolls are paid from
 * the wallet at a price derived from `count_`, while merging and filling are passed on to
 * `RollController`.
 */
#include "battle/hud/ui_game_play_controller.h"

#include "battle/board/board_hooks.h"
#include "battle/board/roll_controller.h"
#include "battle/flow/game_play_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/letter_case.h"
#include "framework/scenes/ui_loading.h"
#include "framework/ui/ui_frame.h"
#include "framework/util/event_dispatcher.h"
#include "framework/util/game_constant.h"
#include "game/clock/time_utils.h"
#include "game/config/battle_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/player/player_campaign.h"
#include "game/player/player_money.h"
#include "widgets/confirm_properties.h"
#include "widgets/price_views.h"

namespace mergehold {
namespace {

constexpr int kSecondsBetweenRounds = 3;
constexpr R::Key kRound{"common", "round"};
constexpr R::Key kQuitQuestion{"common", "quit_noti"};

/// Shows the label for as long as it counts down.
Routine ShowSecondsLeft(Handle<Text> label, std::string prefix, int seconds) {
  // With 3 seconds the label reads 3, 2 and 1, for a second each, and is then hidden; it does not
  // reach 0. The prefix is taken by value because the coroutine uses it again after each wait,
  // when a referenced string might be gone.
  label->Object().SetActive(true);
  for (int left = seconds; left > 0; --left) {
    label->SetText(prefix + TimeUtils::ToTimeSpanString(left));
    co_await Seconds(1);
  }
  label->Object().SetActive(false);
}

}  // namespace

void UIGamePlayController::Describe(Fields<UIGamePlayController>& fields) {
  fields.Required("countDown", &UIGamePlayController::countDown);
  fields.Required("roundText", &UIGamePlayController::roundText);
  fields.Required("timeRoundText", &UIGamePlayController::timeRoundText);
  fields.Required("enemyCountText", &UIGamePlayController::enemyCountText);
  fields.Required("rollRequireView", &UIGamePlayController::rollRequireView);
  fields.Required("rollBtn", &UIGamePlayController::rollBtn);
  fields.Required("autoMerge", &UIGamePlayController::autoMerge);
  fields.Required("autoMergeMark", &UIGamePlayController::autoMergeMark);
  fields.Required("autoFill", &UIGamePlayController::autoFill);
  fields.Required("sellBtn", &UIGamePlayController::sellBtn);
  fields.Required("backBtn", &UIGamePlayController::backBtn);
}

void UIGamePlayController::OnCreate() {
  // This listener is registered once and `OnDisable` leaves it in place, unlike the one for
  // `UpdateResource`, which follows the enabling of the component.
  RegisterListener(this, EventID::EnemyDie, &UIGamePlayController::OnEnemyDie);
  rollBtn->clicked.Connect(this, &UIGamePlayController::OnRollCharacter);
  autoMerge->clicked.Connect(this, &UIGamePlayController::OnClickAutoMerge);
  autoFill->clicked.Connect(this, &UIGamePlayController::OnClickAutoFill);
  backBtn->clicked.Connect(this, &UIGamePlayController::OnBack);
  UpdateAutoMergeBtn();
}

void UIGamePlayController::OnEnable() {
  // The price is refreshed at once, because changes to the wallet were not listened to while the
  // component was disabled.
  UpdateRollCost();
  RegisterListener(this, EventID::UpdateResource, &UIGamePlayController::UpdateRollCost);
}

void UIGamePlayController::OnDisable() { RemoveListener(this, EventID::UpdateResource); }

Routine UIGamePlayController::CountDown(std::function<void()> spawnEnemy) {
  // The counter has no figures yet, as `SetInfo` first runs when a round is spawned.
  enemyCountText->Object().SetActive(false);
  co_await ShowSecondsLeft(countDown, R::common::time_to_prepare() + "\n", GameConstant::TIME_TO_PREPARE);
  enemyCountText->Object().SetActive(true);
  // The callback comes first: it sets `isSpawning` when there is a round to spawn, so by the time
  // `isStartGame` turns true the battle does not look like one with nothing left to come.
  spawnEnemy();
  GamePlayController::instance()->isStartGame = true;
}

Routine UIGamePlayController::OnInit(int round) {
  // The first round follows straight on `CountDown`, so it needs no second wait.
  if (round > 1) co_await ShowSecondsLeft(timeRoundText, std::string(), kSecondsBetweenRounds);
  roundText->SetText(ToUpperCase(fmt::format("{} {}", kRound(), round)));
  roundText->Object().SetActive(true);
}

void UIGamePlayController::AfterInit() { roundText->Object().SetActive(false); }

void UIGamePlayController::SetInfo(int finalRound, int currentRound, int maxEnemy) {
  // Deaths up to this point count against the previous round, so the tally is cleared before the
  // new figures are shown.
  ResetCountARound();
  finalRound_ = finalRound;
  currentRound_ = currentRound;
  maxEnemy_ = maxEnemy;
  UpdateEnemyCount();
}

void UIGamePlayController::OnEnemyDie() {
  ++countARound_;
  UpdateEnemyCount();
}

void UIGamePlayController::UpdateEnemyCount() {
  // With 12 enemies and 5 deaths this shows 7. The floor of 0 matters because any `EnemyDie` event
  // raises the tally, even for an enemy that is not part of `maxEnemy_`.
  enemyCountText->SetText(fmt::format("Round: {}/{} \nEnemy: {}", currentRound_, finalRound_,
                                      std::max(0, maxEnemy_ - countARound_)));
}

Resource UIGamePlayController::RollCost() const {
  // The fourth roll, with `count_` at 3, costs 30. The step is widened first so that the product
  // is computed in 64 bits.
  return Resource::Money(MoneyType::SummonPoint, int64_t{kRollCostStep} * count_);
}

void UIGamePlayController::UpdateRollCost() { rollRequireView->SetRequirementData(RollCost()); }

void UIGamePlayController::OnRollCharacter() {
  auto& wallet = DataPlayer::GetModule<PlayerMoney>();
  const Resource cost = RollCost();
  // The order matters: without enough points no roll is attempted, and a roll that is refused
  // costs nothing and does not raise the price.
  if (!wallet.IsEnoughMoney(cost, true) || !RollController::instance()->OnClickRoll()) return;
  wallet.SubOne(cost.id, cost.number);
  ++count_;
  // The price depends on `count_`, so it is shown again after the increase; a refresh set off by
  // the payment itself would still use the old count.
  UpdateRollCost();
  // `RollCost` now gives the price of the next roll. With 25 points and `count_` at 1, the roll
  // costs 10 and leaves 15, which is short of the next 20, so the signal is emitted during the
  // merge step.
  if (BoardHooks::IsMergeStep() && !wallet.IsEnoughMoney(RollCost(), false))
    BoardHooks::Current().outOfRolls.Emit();
}

void UIGamePlayController::OnClickAutoMerge() {
  DataPlayer::GetModule<PlayerCampaign>().SetAutoMerge();
  // The mark is drawn from the stored setting, so the setting has to change first.
  UpdateAutoMergeBtn();
  RollController::instance()->AutoMerge();
}

void UIGamePlayController::OnClickAutoFill() { RollController::instance()->AutoFill(); }

void UIGamePlayController::UpdateAutoMergeBtn() {
  const auto& campaign = DataPlayer::GetModule<PlayerCampaign>();
  const int unlockStage = LoadResourceController::GetGamePlayCommonConfig()->dataGroups.autoMerge;
  // The stage itself counts: with an unlock stage of 5 the button appears once stage 5 is passed,
  // and not at 4.
  autoMerge->Object().SetActive(campaign.GetLastStagePass() >= unlockStage);
  autoMergeMark->SetActive(campaign.GetAutoMerge());
}

void UIGamePlayController::OnHideAll(bool isActive) {
  // True shows the buttons and false hides them. `backBtn` is left out, so this does not take away
  // the way out.
  for (const Handle<Button>& button : {rollBtn, autoMerge, autoFill}) button->Object().SetActive(isActive);
  sellBtn->SetActive(isActive);
}

void UIGamePlayController::OnBack() {
  // Handed to the panel rather than called here, so the battle goes on until the panel runs it.
  const auto leave = [] { UtiliExtension::ShowLoading(GameConstant::MAIN_UI); };
  UIFrame::Instance()->ShowPanel(PanelIds::Confirm, ConfirmProperties(kQuitQuestion(), leave));
}

}  // namespace mergehold
