/*
 * Plays the part of an ad service with a screen of its own. TestAdSdk tracks the loaded slots and
 * decides what may show; TestAdScreen displays it and raises events, which the SDK passes on
 * through its own signal. A video watched to the end gives Opened, Started, Ended and Closed, an
 * interstitial only Opened and Closed. Initialize creates the screen and must come before a banner
 * is loaded; until then IsReady is false.
 */
#include "standins/test_ads.h"

#include "engine/animation/tween.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace mergehold {
namespace {

constexpr float kVideoSeconds = 3;

class TestAdSdk : public AdSdk, public Tracked {
  std::string AdvertiserId() const override { return "none"; }
  std::string Version() const override { return "test"; }
  void ValidateIntegration() override {}
  void OnApplicationPause(bool /*paused*/) override {}
  bool IsReachable() const override { return true; }

  void Initialize(const std::string& /*appKey*/) override {
    screen_ = &Instantiate<TestAdScreen>(Assets().Require<Template>("StandIns/test_ads"));
    // The SDK holds this one screen across scene changes and does not create it again.
    screen_->Object().KeepAcrossScenes();
    screen_->eventRaised.Connect(this, [this](const AdEvent& event) { eventRaised.Emit(event); });
    eventRaised.Emit({{AdKind::RewardedVideo}, AdStage::AvailabilityChanged, "available"});
  }

  void Load(const AdSlot& slot) override {
    // Loading a slot twice keeps one entry, yet Loaded is raised both times.
    if (!IsLoaded(slot)) loaded_.push_back(slot);
    eventRaised.Emit({slot, AdStage::Loaded});
    if (slot.kind == AdKind::Banner) screen_->Show(slot);
  }

  bool IsReady(const AdSlot& slot) const override {
    // The plain rewarded video slot needs no load, but even that one is refused while another ad
    // covers the game.
    return screen_ && !screen_->IsCovering() && (slot == AdSlot{AdKind::RewardedVideo} || IsLoaded(slot));
  }

  void Show(const AdSlot& slot) override {
    if (!IsReady(slot)) return eventRaised.Emit({slot, AdStage::ShowFailed, "1: not ready"});
    // Showing uses up the load, so a second Show of the same interstitial fails until it is loaded
    // again.
    std::erase(loaded_, slot);
    screen_->Show(slot);
  }

  bool IsLoaded(const AdSlot& slot) const { return std::ranges::find(loaded_, slot) != loaded_.end(); }

  Handle<TestAdScreen> screen_;
  std::vector<AdSlot> loaded_;
};

}  // namespace

void TestAdScreen::Describe(Fields<TestAdScreen>& fields) {
  fields.Required("banner", &TestAdScreen::banner);
  fields.Required("cover", &TestAdScreen::cover);
  fields.Required("interstitial", &TestAdScreen::interstitial);
  fields.Required("video", &TestAdScreen::video);
  fields.Required("progress", &TestAdScreen::progress);
  fields.Required("closeBtn", &TestAdScreen::closeBtn);
}

void TestAdScreen::OnCreate() { closeBtn->clicked.Connect(this, &TestAdScreen::Close); }

void TestAdScreen::Show(const AdSlot& slot) {
  // A banner covers nothing, so covering_ stays as it is and no Opened event is raised.
  if (slot.kind == AdKind::Banner) return banner->SetActive(true);
  covering_ = slot;
  const bool isVideo = slot.kind == AdKind::RewardedVideo;
  video->SetActive(isVideo);
  interstitial->SetActive(!isVideo);
  cover->SetActive(true);
  eventRaised.Emit({slot, AdStage::Opened});
  // Started after Opened is raised, so that listeners get the events in that order.
  if (isVideo) playback_ = StartRoutine(PlayVideo());
}

Routine TestAdScreen::PlayVideo() {
  eventRaised.Emit({covering_, AdStage::Started});
  // A video closed early may leave its tween behind, which would go on writing fillAmount
  // alongside the new one.
  Tweens::KillAllOf(*progress);
  progress->fillAmount = 0;
  co_await Tweens::To(progress, progress->fillAmount, 1, kVideoSeconds).SetEase(Ease::Linear);
  eventRaised.Emit({covering_, AdStage::Ended});
}

void TestAdScreen::Close() {
  // A video closed after 2 of its 3 seconds stops here and does not reach Ended, so listeners get
  // Closed alone.
  playback_.Stop();
  // The cover goes before Closed is raised, so a listener that asks IsReady in reply is not
  // refused because of this ad.
  cover->SetActive(false);
  eventRaised.Emit({covering_, AdStage::Closed});
}

void ProvideTestAds() { Runtime::Provide<AdSdk>(std::make_shared<TestAdSdk>()); }

}  // namespace mergehold
