// The HTTP client over the real network.
#pragma once

#include <memory>

#include "engine/platform/http_client.h"

namespace mergehold {

/// A client for the current run, polled in its network phase. Certificates are checked.
std::shared_ptr<HttpClient> MakeCurlClient();

}  // namespace mergehold
