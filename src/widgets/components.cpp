/*
 * Registers the shared widgets' component types in one call, so that templates can refer to them
 * by name.
 */
#include "widgets/components.h"

#include "widgets/developer_only.h"
#include "widgets/money_bar_view.h"
#include "widgets/price_views.h"
#include "widgets/time_bar_view.h"

namespace mergehold {

void AddWidgetComponents(ComponentTypes& types) {
  types.Add<IconView, MoneyBarView, MoneyBarRequireView, RequireIconView, TimeBarView, DeveloperOnly>();
}

}  // namespace mergehold
