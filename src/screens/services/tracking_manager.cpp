/*
 * Starts three outside services and turns the game's events into the names that they receive. The
 * social and attribution services are started first; then the analytics service checks its
 * dependencies, and its callback reports the first opening. `PushEvent` picks a name for an event
 * and `SetEvent` sends it to all three, while button clicks go to the analytics service alone.
 */
#include "screens/services/tracking_manager.h"

#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "game/bootstrap/game_settings.h"
#include "game/config/lower_case.h"
#include "screens/campaign/campaign_road.h"

namespace mergehold {
namespace {

constexpr std::string_view kFirstTimeOpenKey = "first_time_open";

}  // namespace

void TrackingManager::OnStart() {
  InitSocialSdk();
  InitAttributionSdk();
  InitAnalyticsSdk();
}

void TrackingManager::InitSocialSdk() {
  SocialSdk& sdk = Runtime::Get<SocialSdk>();
  if (sdk.IsInitialized()) return sdk.ActivateApp();
  // Activation waits for the callback here, whereas a service that is already initialized is
  // activated at once.
  sdk.Initialize(this, [&sdk] { sdk.ActivateApp(); });
}

void TrackingManager::InitAttributionSdk() {
  AttributionSdk& sdk = Runtime::Get<AttributionSdk>();
  sdk.Initialize(GameSettings::Current().attributionDevKey);
  sdk.Start();
}

void TrackingManager::InitAnalyticsSdk() {
  // The report waits for the check to finish, since it also goes to the analytics service.
  Runtime::Get<AnalyticsSdk>().CheckAndFixDependencies(this, [this] { PushEvent(EventTracking::PlayFirst); });
}

void TrackingManager::PushEvent(EventTracking event) {
  switch (event) {
    case EventTracking::PlayLevel:
      return ReportNextStage();
    case EventTracking::PlayFirst:
      return ReportFirstOpening();
    case EventTracking::GachaHero:
      return SetEvent("Gacha Hero");
    case EventTracking::GachaItem:
      return SetEvent("GachaI tem");  // The services' reports know the event by this spelling.
  }
}

void TrackingManager::ReportNextStage() {
  // Without a next stage nothing is sent. A next stage of 12 is reported as `play_12`.
  if (const CampaignStageData* next = StageAfterLastPassed()) SetEvent(fmt::format("play_{}", next->stage));
}

void TrackingManager::ReportFirstOpening() {
  // A nonzero flag means that the opening has been reported. It is set after the event is sent,
  // and later starts that find it in the preferences stop here.
  if (Prefs().GetInt(kFirstTimeOpenKey) != 0) return;
  SetEvent("play_first");
  Prefs().SetInt(kFirstTimeOpenKey, 1);
}

void TrackingManager::SetEvent(const std::string& eventName) {
  Runtime::Get<SocialSdk>().LogAppEvent(eventName);
  SetLogEvent(eventName);
  Runtime::Get<AttributionSdk>().SendEvent(eventName);
}

void TrackingManager::SetLogEvent(const std::string& eventName,
                                  const std::vector<AnalyticsParameter>& parameters) {
  Runtime::Get<AnalyticsSdk>().LogEvent(eventName, parameters);
}

void TrackingManager::DebugLog() { Log::Info("debug log"); }

void AnalyticsEventButton::Describe(Fields<AnalyticsEventButton>& fields) {
  fields.Required("type", &AnalyticsEventButton::type);
  fields.Optional("buttonClick", &AnalyticsEventButton::buttonClick);
}

void AnalyticsEventButton::OnStart() {
  if (type == TrackingType::None) return;
  // The component's own object must have a button only when none is named, since `Require` is not
  // reached otherwise.
  Button& button = buttonClick ? *buttonClick : Object().Require<Button>();
  button.clicked.Connect(this, &AnalyticsEventButton::OnClickButton);
}

void AnalyticsEventButton::OnClickButton() { TrackingManager::instance()->SetLogEvent(LowerCaseName(type)); }

}  // namespace mergehold
