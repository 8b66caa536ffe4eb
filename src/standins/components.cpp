/*
 * Registers the test ad screen and store dialog as components and, in a separate call, provides
 * the three test services.
 */
#include "standins/components.h"

#include "engine/assets/template.h"
#include "standins/test_ads.h"
#include "standins/test_analytics.h"
#include "standins/test_store.h"

namespace mergehold {

void AddStandInComponents(ComponentTypes& types) { types.Add<TestAdScreen, TestStoreDialog>(); }

void ProvideStandInServices() {
  ProvideTestAds();
  ProvideTestAnalytics();
  ProvideTestStore();
}

}  // namespace mergehold
