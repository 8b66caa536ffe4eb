// The outside service that shows advertisements. The application provides it to the run.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/signal.h"

namespace mergehold {

enum class AdKind { Banner, Interstitial, RewardedVideo };

constexpr auto EnumNames(AdKind) {
  using enum AdKind;
  return std::to_array<EnumName>(
      {{"banner", Banner}, {"interstitial", Interstitial}, {"rewarded video", RewardedVideo}});
}

enum class AdStage {
  Loaded,
  LoadFailed,
  AvailabilityChanged,
  Opened,
  Shown,
  ShowFailed,
  Started,
  Ended,
  Clicked,
  LeftApplication,
  Closed,
};

constexpr auto EnumNames(AdStage) {
  using enum AdStage;
  return std::to_array<EnumName>({{"loaded", Loaded},
                                  {"failed to load", LoadFailed},
                                  {"changed availability", AvailabilityChanged},
                                  {"opened", Opened},
                                  {"shown", Shown},
                                  {"failed to show", ShowFailed},
                                  {"started", Started},
                                  {"ended", Ended},
                                  {"clicked", Clicked},
                                  {"left the application", LeftApplication},
                                  {"closed", Closed}});
}

/// Where an ad comes from.
struct AdSlot {
  bool operator==(const AdSlot&) const = default;

  AdKind kind;
  /// Names one network's demand-only slot. Empty lets the service choose the network.
  std::string instanceId;
};

struct AdEvent {
  AdSlot slot;
  AdStage stage;
  std::string detail;  ///< A failure's code and description, or the new availability.
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual std::string AdvertiserId() const = 0;
  virtual std::string Version() const = 0;
  virtual void ValidateIntegration() = 0;
  virtual void Initialize(const std::string& appKey) = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  /// Whether the device has a way to the service, by carrier or by local network.
  virtual bool IsReachable() const = 0;

  /// A banner shows itself, at the bottom of the screen, once it is loaded.
  virtual void Load(const AdSlot& slot) = 0;
  virtual bool IsReady(const AdSlot& slot) const = 0;
  virtual void Show(const AdSlot& slot) = 0;

  /// Emitted on the main thread.
  Signal<const AdEvent&> eventRaised;
};

}  // namespace mergehold
