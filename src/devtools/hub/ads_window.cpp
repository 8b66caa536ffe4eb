/*
 * Connects two buttons to the ads manager and, after a rewarded video, shows the rewards of the
 * row for the player's ad count before that count goes up.
 */
#include "devtools/hub/ads_window.h"

#include "engine/ui/button.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_ads.h"
#include "screens/popups/reward_toast.h"
#include "screens/services/ads_manager.h"

namespace mergehold {
namespace {

void OnVideoWatched() {
  PlayerAds& playerAds = DataPlayer::GetModule<PlayerAds>();
  const auto* row =
      LoadResourceController::GetAdsConfigCollection()->GetAdsConfigData(playerAds.GetAdsCount());
  // At a count of 3 the toast shows the row for 3, and only then does the count become 4. Without
  // a row there is no toast, but the video still counts.
  if (row) ShowRewardToast(row->rewards);
  playerAds.AddAds(1);
}

}  // namespace

void UIAdsDemo::Describe(Fields<UIAdsDemo>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("rewardBtn", &UIAdsDemo::rewardBtn);
  fields.Required("interBtn", &UIAdsDemo::interBtn);
}

void UIAdsDemo::AddListeners() {
  AWindowController::AddListeners();
  rewardBtn->clicked.Connect(this,
                             [this] { AdsManager::instance()->ShowRewardedVideo(this, OnVideoWatched); });
  interBtn->clicked.Connect(this, [] { AdsManager::instance()->ShowInterstitial(); });
}

}  // namespace mergehold
