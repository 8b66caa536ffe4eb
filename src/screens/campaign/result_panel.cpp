/*
 * Shows how a battle ended, records a win and sees the player back to the menu. `OnPropertiesSet`
 * saves the stage as passed and puts its rewards in the save file; the home button, `Close` and
 * `OnQuit` all claim them. Claiming removes the record, so the ways out may overlap without paying
 * twice. The video bonus is separate and is paid as soon as it is granted.
 */
#include "screens/campaign/result_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/scenes/ui_loading.h"
#include "framework/util/game_constant.h"
#include "game/config/campaign_tables.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_ads.h"
#include "game/player/player_campaign.h"
#include "game/quests/publisher_service.h"
#include "screens/campaign/unclaimed_rewards.h"
#include "screens/popups/reward_toast.h"
#include "screens/services/ads_manager.h"

namespace mergehold {
namespace {

// Counted from `Close`; the home button loads the menu without this wait.
constexpr float kCloseToHomeSeconds = 0.5f;

void LoadMenu() { UtiliExtension::ShowLoading(GameConstant::MAIN_UI); }

// The bonus is looked up by the count before this video, so a player with 2 counted gets the entry
// for 2, and `AddAds` moves the next video on to 3. With no entry, nothing is counted, paid or
// reported to the listeners.
void GrantVideoBonus() {
  PlayerAds& ads = DataPlayer::GetModule<PlayerAds>();
  const auto* bonus = LoadResourceController::GetAdsConfigCollection()->GetAdsConfigData(ads.GetAdsCount());
  if (!bonus) return Log::Error("There is no bonus for video {}", ads.GetAdsCount());
  ShowRewardToast(bonus->rewards);
  ads.AddAds(1);
  Reward::RecieveManyRewards(bonus->rewards);
  PublisherService::NotifyListener(WatchAdsListenerData(1));
}

void OnClickAds() {
  // The bonus belongs to the manager, because midnight may end this scene while the video plays.
  const Handle<AdsManager> ads = AdsManager::instance();
  ads->ShowRewardedVideo(ads, GrantVideoBonus);
}

}  // namespace

void UIModuleResultCampaign::Describe(Fields<UIModuleResultCampaign>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("resultText", &UIModuleResultCampaign::resultText);
  fields.Required("adsBtn", &UIModuleResultCampaign::adsBtn);
  fields.Required("homeBtn", &UIModuleResultCampaign::homeBtn);
  fields.Required("rewardAnchor", &UIModuleResultCampaign::rewardAnchor);
  fields.Required("victoryLook", &UIModuleResultCampaign::victoryLook);
  fields.Required("defeatLook", &UIModuleResultCampaign::defeatLook);
}

void UIModuleResultCampaign::AddListeners() {
  APanelController::AddListeners();
  adsBtn->clicked.Connect(this, OnClickAds);
  homeBtn->clicked.Connect(this, &UIModuleResultCampaign::OnClickHome);
}

void UIModuleResultCampaign::OnPropertiesSet() {
  const bool isWin = Properties().isWin;
  resultText->SetText(isWin ? "Victory" : "Lose");
  for (const Handle<SceneObject>& part : victoryLook) part->SetActive(isWin);
  for (const Handle<SceneObject>& part : defeatLook) part->SetActive(!isWin);

  // Null for a defeat, and also for a win that comes without a stage: that one still reads
  // "Victory", but shows no rewards and records nothing.
  const CampaignStageData* won = isWin ? Properties().stagePlay : nullptr;
  rewardAnchor->SetActive(won != nullptr);
  if (!won) return;
  iconViews_.Show(*rewardAnchor, won->rewards);
  DataPlayer::GetModule<PlayerCampaign>().SetLastStagePass(won->stage);
  UnclaimedRewards::Keep(won->rewards);
}

void UIModuleResultCampaign::OnClickHome() {
  UnclaimedRewards::Claim();
  // Cancels the trip that an earlier `Close` may have started, so that the menu isn't loaded a
  // second time.
  goingHome_.Stop();
  LoadMenu();
}

void UIModuleResultCampaign::Close() {
  APanelController::Close();
  UnclaimedRewards::Claim();
  // The rewards are already claimed by now, so they don't depend on the timer. A second `Close`
  // during the wait leaves the first timer running.
  if (!goingHome_.IsRunning()) goingHome_ = CallAfter(kCloseToHomeSeconds, LoadMenu);
}

void UIModuleResultCampaign::OnQuit() { UnclaimedRewards::Claim(); }

}  // namespace mergehold
