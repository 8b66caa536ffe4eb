#include "widgets/components.h"

namespace mergehold {

void AddWidgetComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace mergehold
