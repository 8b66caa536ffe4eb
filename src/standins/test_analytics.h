// Stands in for the three analytics services. Nothing leaves the machine: each event becomes a line of JSON
// in a file beside the save, such as {"service":"social","event":"play_first"}.
#pragma once

namespace mergehold {

inline constexpr char kAnalyticsFileName[] = "analytics.jsonl";

/// Provides the run's `SocialSdk`, `AttributionSdk` and `AnalyticsSdk`.
void ProvideTestAnalytics();

}  // namespace mergehold
