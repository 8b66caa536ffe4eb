// The HTTP client over the real network.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/http_client.h"

namespace mergehold {

/// A client for the current run, polled in its network phase. A server's certificate and its host name are
/// checked against the authorities of the PEM file `caBundle`, or the system's when it is empty. Throws when
/// that file cannot be read or holds no certificate.
std::shared_ptr<HttpClient> MakeCurlClient(std::filesystem::path caBundle = {});

}  // namespace mergehold
