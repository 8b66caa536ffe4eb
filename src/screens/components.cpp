#include "screens/components.h"

namespace mergehold {

void AddScreenComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace mergehold
