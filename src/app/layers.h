// The one place that knows every layer.
#pragma once

namespace mergehold {

/// Gives the current run every layer's components, tasks and services.
void WireLayers();

}  // namespace mergehold
