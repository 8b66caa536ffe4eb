// Names the game's analytics events and sends them to the outside services.
#pragma once

#include "engine/scene/component.h"
#include "screens/services/analytics_sdks.h"

namespace mergehold {

class Button;

enum class EventTracking { PlayLevel, PlayFirst, GachaHero, GachaItem };

/// The first one lives for the whole run.
class TrackingManager : public Component, public SingleInstance<TrackingManager> {
 public:
  void PushEvent(EventTracking event);
  /// Sends to all three services.
  void SetEvent(const std::string& eventName);
  /// Sends to the analytics service alone.
  void SetLogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
  void DebugLog();

 private:
  void OnCreate() override { ClaimPersistentInstance(); }
  void OnStart() override;
  void InitSocialSdk();
  void InitAttributionSdk();
  void InitAnalyticsSdk();
  void ReportNextStage();
  void ReportFirstOpening();
};

enum class TrackingType { None = -1, Click_Button };

constexpr auto EnumNames(TrackingType) {
  using enum TrackingType;
  return std::to_array<EnumName>({{"None", None}, {"Click_Button", Click_Button}});
}

/// Reports the clicks of a button: the one that it names, or else its own object's.
class AnalyticsEventButton : public Component {
 public:
  static void Describe(Fields<AnalyticsEventButton>& fields);

 private:
  void OnStart() override;
  void OnClickButton();

  TrackingType type = TrackingType::None;
  Handle<Button> buttonClick;
};

}  // namespace mergehold
