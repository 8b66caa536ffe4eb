/*
 * Wraps the advertisement service: loads and shows go out as requests, and the results come back
 * as events to one handler. Start-up connects that handler, initializes the service, then asks for
 * a banner and an interstitial. When that interstitial closes, the handler loads the next one;
 * when a rewarded video closes, it runs the reward stored with the request. The demand-only slots
 * have their own load and show calls, and the handler does no more than log their events.
 */
#include "screens/services/ads_manager.h"

#include "game/bootstrap/game_settings.h"
#include "screens/services/ad_sdk.h"

namespace mergehold {
namespace {

const AdSlot kBanner{AdKind::Banner};
const AdSlot kInterstitial{AdKind::Interstitial};
const AdSlot kVideo{AdKind::RewardedVideo};
// Slots compare by kind and instance id together, so the close of this one does not match
// `kInterstitial` and sets off no reload.
const AdSlot kDemandOnlyInterstitial{AdKind::Interstitial, AdsManager::INTERSTITIAL_INSTANCE_ID};
const AdSlot kDemandOnlyVideo{AdKind::RewardedVideo, AdsManager::REWARDED_INSTANCE_ID};

AdSdk& Sdk() { return Runtime::Get<AdSdk>(); }

std::string Label(const AdSlot& slot) {
  if (slot.instanceId.empty()) return std::string(NameOf(slot.kind));
  return fmt::format("{} of instance {}", NameOf(slot.kind), slot.instanceId);
}

void Load(const AdSlot& slot) {
  Log::Info("[Ads] Loading the {}", Label(slot));
  Sdk().Load(slot);
}

void ShowIfReady(const AdSlot& slot) {
  if (!Sdk().IsReady(slot)) return Log::Info("[Ads] No {} is available", Label(slot));
  Log::Info("[Ads] Showing the {}", Label(slot));
  Sdk().Show(slot);
}

}  // namespace

void AdsManager::OnStart() {
  Log::Info("[Ads] Starting version {} for advertiser {}", Sdk().Version(), Sdk().AdvertiserId());
  Log::Info("[Ads] Validating the integration");
  Sdk().ValidateIntegration();
  // Connected before the service is initialized, so that events raised during its start already
  // reach the handler.
  Sdk().eventRaised.Connect(this, &AdsManager::OnAdEvent);
  Sdk().Initialize(GameSettings::Current().adsAppKey);
  LoadBanner();
  LoadInterstitial();
}

void AdsManager::OnPause(bool paused) {
  Log::Info("[Ads] Paused: {}", paused);
  Sdk().OnApplicationPause(paused);
}

void AdsManager::OnAdEvent(const AdEvent& event) {
  Log::Info("[Ads] {}: {}{}{}", Label(event.slot), NameOf(event.stage), event.detail.empty() ? "" : ", ",
            event.detail);
  if (event.stage != AdStage::Closed) return;
  if (event.slot == kInterstitial) LoadInterstitial();
  if (event.slot == kVideo) {
    // Taken out first: the service may report one close twice, and the reward may ask for another video.
    const std::function<void()> reward = std::exchange(reward_, nullptr);
    if (reward && rewardOwner_) reward();
  }
}

void AdsManager::ShowRewardedVideo(Owner owner, std::function<void()> reward) {
  rewardOwner_ = owner;
  // Storing null when no video is ready also drops the reward of an earlier request, so a later
  // close cannot run it.
  reward_ = Sdk().IsReady(kVideo) ? std::move(reward) : nullptr;
  ShowIfReady(kVideo);
}

bool AdsManager::IsVideoRewardReady() const { return Sdk().IsReachable() && Sdk().IsReady(kVideo); }

// With none ready, this call shows nothing: it starts a load from which a later call can profit.
void AdsManager::ShowInterstitial() {
  if (isInterstitialReady()) {
    Sdk().Show(kInterstitial);
  } else {
    LoadInterstitial();
  }
}

void AdsManager::LoadInterstitial() { Load(kInterstitial); }

bool AdsManager::isInterstitialReady() const { return Sdk().IsReachable() && Sdk().IsReady(kInterstitial); }

void AdsManager::LoadBanner() { Load(kBanner); }

void AdsManager::LoadDemandOnlyInterstitial() { Load(kDemandOnlyInterstitial); }

void AdsManager::ShowDemandOnlyInterstitial() { ShowIfReady(kDemandOnlyInterstitial); }

void AdsManager::LoadDemandOnlyRewardedVideo() { Load(kDemandOnlyVideo); }

void AdsManager::ShowDemandOnlyRewardedVideo() { ShowIfReady(kDemandOnlyVideo); }

}  // namespace mergehold
