// An HTTP client whose replies the test gives.
#pragma once

#include "engine/core/runtime.h"
#include "engine/platform/http_client.h"

namespace mergehold {

class FakeHttpClient final : public HttpClient, public Tracked {
 public:
  /// Makes a new one the run's `HttpClient`.
  static FakeHttpClient& Provide() {
    const auto client = std::make_shared<FakeHttpClient>();
    Runtime::Provide<HttpClient>(client);
    return *client;
  }

  FakeHttpClient() { Runtime::At(Phase::Network).Connect(this, &FakeHttpClient::Deliver); }

  void Send(Owner owner, HttpRequest request, Completion done) override {
    pending_.push_back({owner, request.url, std::move(done)});
    requests.push_back(std::move(request));
  }

  /// By URL. Any other request ends in a network error.
  std::map<std::string, HttpResponse> replies;
  std::vector<HttpRequest> requests;

 private:
  struct Pending {
    Owner owner;
    std::string url;
    Completion done;
  };

  void Deliver() {
    for (const auto& [owner, url, done] : std::exchange(pending_, {})) {
      if (owner) done(replies[url]);
    }
  }

  std::vector<Pending> pending_;
};

}  // namespace mergehold
