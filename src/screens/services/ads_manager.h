// Keeps the banner up and an interstitial loaded, and shows rewarded videos on request.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

struct AdEvent;

/// The first one lives for the whole run. Failures are only logged.
class AdsManager : public Component, public SingleInstance<AdsManager> {
 public:
  static constexpr char INTERSTITIAL_INSTANCE_ID[] = "0";
  static constexpr char REWARDED_INSTANCE_ID[] = "0";

  /// `reward` runs once, when the video is closed, unless `owner` is gone or a later request has replaced it
  /// by then. When there is no video to show, nothing runs.
  void ShowRewardedVideo(Owner owner, std::function<void()> reward);
  bool IsVideoRewardReady() const;

  /// Asks for one to be loaded when none is ready.
  void ShowInterstitial();
  void LoadInterstitial();
  bool isInterstitialReady() const;

  void LoadBanner();
  void ShowBanner() { LoadBanner(); }

  void LoadDemandOnlyInterstitial();
  void ShowDemandOnlyInterstitial();
  void LoadDemandOnlyRewardedVideo();
  void ShowDemandOnlyRewardedVideo();

 private:
  void OnCreate() override { ClaimPersistentInstance(); }
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnAdEvent(const AdEvent& event);

  Owner rewardOwner_;
  std::function<void()> reward_;
};

}  // namespace mergehold
