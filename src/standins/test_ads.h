// Stands in for the ad service, with a banner, an interstitial and a video that say that they are tests.
#pragma once

#include "engine/scene/component.h"
#include "screens/services/ad_sdk.h"

namespace mergehold {

class Button;
class Image;

/// The ads as the player sees them: the template "StandIns/test_ads".
class TestAdScreen : public Component {
 public:
  static void Describe(Fields<TestAdScreen>& fields);

  /// An interstitial or a video covers the game until the player closes it.
  void Show(const AdSlot& slot);
  bool IsCovering() const { return cover->IsActiveSelf(); }

  Signal<const AdEvent&> eventRaised;

 private:
  void OnCreate() override;
  Routine PlayVideo();
  void Close();

  Handle<SceneObject> banner, cover, interstitial, video;
  Handle<Image> progress;
  Handle<Button> closeBtn;

  AdSlot covering_{AdKind::Interstitial};
  RunningRoutine playback_;
};

/// Provides the run's `AdSdk`. A video is always to be had; an interstitial once for each load.
void ProvideTestAds();

}  // namespace mergehold
