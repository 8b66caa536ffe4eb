// The three outside services that hear of the game's events. The application provides each to the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace mergehold {

/// A social network's app events.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(Owner owner, std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name) = 0;
};

/// Tells which advertisement an installation came from.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void Initialize(const std::string& developerKey) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name) = 0;
};

struct AnalyticsParameter {
  std::string name;
  std::string value;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  /// Calls `done` later, on the main thread, whatever the check finds.
  virtual void CheckAndFixDependencies(Owner owner, std::function<void()> done) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace mergehold
