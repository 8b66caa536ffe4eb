#include "standins/components.h"

#include "engine/assets/template.h"
#include "standins/test_ads.h"
#include "standins/test_analytics.h"

namespace mergehold {

void AddStandInComponents(ComponentTypes& types) { types.Add<TestAdScreen>(); }

void ProvideStandInServices() {
  ProvideTestAds();
  ProvideTestAnalytics();
}

}  // namespace mergehold
