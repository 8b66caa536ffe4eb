// HTTP requests that complete on the main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace mergehold {

struct HttpRequest {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  std::string url;  ///< "http://…" or "https://…".
  Pairs headers;
  /// With a form the request is a POST, without one a GET.
  std::optional<Pairs> form;
  /// Real time, for the whole exchange.
  float timeoutSeconds = 10;
  size_t maxReplyBytes = 1 << 20;
  /// Something outside the game acts on the request, such as a server that spends a code, so its reply is
  /// taken in before the game ends: `FinishKeptRequests` waits for it.
  bool keptAtQuit = false;
};

struct HttpResponse {
  /// No whole reply came: no connection, a bad certificate, a time-out or a reply that is too long.
  bool IsNetworkError() const { return status == 0; }
  /// The server answered, with a status of 400 or more.
  bool IsHttpError() const { return status >= 400; }
  bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
  /// `name` is in lower case. Empty when the reply has no such header.
  std::string Header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }

  int status = 0;
  std::string body;
  std::map<std::string, std::string, std::less<>> headers;  ///< By lower-case name.
  std::string error;                                        ///< What failed, for the log.
};

/// The run's client is `Runtime::Get<HttpClient>()`.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  /// Calls `done` once, in the network phase of a later step. If `owner` is gone first, the request is
  /// abandoned instead.
  virtual void Send(Owner owner, HttpRequest request, Completion done) = 0;
  /// Blocks for at most `seconds` while a request is under way. For a run that outpaces real time.
  virtual void AwaitReplies(float /*seconds*/) {}
  /// Delivers the replies of the requests that are `keptAtQuit`, each within its time-out, and of whatever
  /// else comes meanwhile. `step` runs the network phase, which calls the completions.
  virtual void FinishKeptRequests(const std::function<void()>& /*step*/) {}
  /// Whether a request that is `keptAtQuit` is still on its way.
  virtual bool HasKeptRequests() const { return false; }
};

}  // namespace mergehold
