/*
 * Records analytics events in a local file instead of sending them. The three test SDKs pass their
 * events to AppendEvent, which writes each as one object, followed by a line break, to a file in
 * the save folder. The social and analytics SDKs answer their setup calls through a delayed
 * callback, so a caller must wait for that and not go on when the call returns.
 */
#include "standins/test_analytics.h"

#include <fstream>

#include "engine/core/fields.h"
#include "engine/core/routine.h"
#include "game/bootstrap/game_settings.h"
#include "screens/services/analytics_sdks.h"

namespace mergehold {
namespace {

// All three services write to the same file, and `service` tells their events apart: social,
// attribution or analytics.
void AppendEvent(std::string_view service, const std::string& name,
                 const std::vector<AnalyticsParameter>& parameters = {}) {
  const std::filesystem::path& folder = GameSettings::Current().saveFolder;
  // Without a save folder the event is dropped, with no warning.
  if (folder.empty()) return;

  Document line;
  DataWriter out = line.Writer();
  out.BeginObject();
  out.Member("service").String(service);
  out.Member("event").String(name);
  // Events without parameters get no such member, so a reader of the file must treat it as
  // optional.
  if (!parameters.empty()) {
    DataWriter values = out.Member("parameters");
    values.BeginObject();
    for (const AnalyticsParameter& parameter : parameters)
      values.Member(parameter.name).String(parameter.value);
  }

  // Opened for appending anew for each event, so earlier events and those of earlier runs are
  // kept.
  std::ofstream file(folder / kAnalyticsFileName, std::ios::app);
  // std::endl flushes within the expression, so the test catches a failed write as well as a file
  // that did not open.
  if (!(file << line.ToString() << std::endl)) Log::Warning("Could not write to {}", kAnalyticsFileName);
}

/// Answers on the next step, as a real service answers later.
void AnswerLater(Owner owner, std::function<void()> done) { CallAfter(owner, 0, std::move(done)); }

class TestSocialSdk : public SocialSdk {
  bool IsInitialized() const override { return initialized_; }
  void Initialize(Owner owner, std::function<void()> done) override {
    // Set before the answer is due, so IsInitialized is already true while `done` is still waiting
    // to run.
    initialized_ = true;
    AnswerLater(owner, std::move(done));
  }
  void ActivateApp() override { Log::Info("[Test analytics] Social events are on"); }
  void LogAppEvent(const std::string& name) override { AppendEvent("social", name); }

  bool initialized_ = false;
};

class TestAttributionSdk : public AttributionSdk {
  void Initialize(const std::string& /*developerKey*/) override {}
  void Start() override { Log::Info("[Test analytics] Attribution is on"); }
  void SendEvent(const std::string& name) override { AppendEvent("attribution", name); }
};

class TestAnalyticsSdk : public AnalyticsSdk {
  void CheckAndFixDependencies(Owner owner, std::function<void()> done) override {
    AnswerLater(owner, std::move(done));
  }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    AppendEvent("analytics", name, parameters);
  }
};

}  // namespace

void ProvideTestAnalytics() {
  Runtime::Provide<SocialSdk>(std::make_shared<TestSocialSdk>());
  Runtime::Provide<AttributionSdk>(std::make_shared<TestAttributionSdk>());
  Runtime::Provide<AnalyticsSdk>(std::make_shared<TestAnalyticsSdk>());
}

}  // namespace mergehold
