/*
 * Renders the reply for each gift code up front, then answers HTTP requests on a background
 * thread: the time as a Date header, and each code's gifts once. The constructor binds the port
 * before it starts the thread, so a port that cannot be had is reported to the caller as an
 * exception.
 */
#include "local_services/server.h"

#include <ctime>

#include <fmt/chrono.h>
#include <httplib.h>

#include "engine/core/fields.h"

namespace mergehold {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kMaxRequestBytes = 4096;
constexpr int kOk = 200;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

struct Gift {
  static void Describe(Fields<Gift>& fields) {
    fields.Required("id", &Gift::id);
    fields.Required("number", &Gift::number);
    fields.Required("type", &Gift::type);
  }

  int id = 0;
  int number = 0;
  int type = 0;
};

/// The library's default would let a second server share the port, and answer half of the requests.
void ReuseAddressOnly(socket_t socket) {
  // Still lets a restarted server bind while old connections on the port are closing.
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

LocalServices::LocalServices(const Document& codes, int port) : server_(std::make_unique<httplib::Server>()) {
  using Gifts = std::map<std::string, std::vector<Gift>>;
  // A code's gifts are wrapped under "item", so {"A": [gift]} is answered as {"item": [gift]}.
  for (const auto& [code, gifts] : ReadAs<Gifts>(codes.Root()))
    replies_[code] = ToJson(Gifts{{"item", gifts}});

  server_->set_socket_options(ReuseAddressOnly);
  server_->set_payload_max_length(kMaxRequestBytes);
  server_->Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(std::time(nullptr))));
  });
  server_->Post("/giftcode/claim", [this](const httplib::Request& request, httplib::Response& response) {
    const auto [status, body] = Redeem(request.get_param_value("code"));
    response.status = status;
    response.set_content(body, "application/json");
  });

  if (port == 0) {
    // The system picks the port, and the result is negative on failure, which the check below
    // catches.
    port_ = server_->bind_to_any_port(kLoopback);
  } else if (server_->bind_to_port(kLoopback, port)) {
    port_ = port;
  }
  if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before this would be missed.
  while (!server_->is_running()) std::this_thread::yield();
}

LocalServices::~LocalServices() {
  // Makes listen_after_bind return; without it the join would wait forever. The join in turn keeps
  // the handlers from outliving the members they use.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LocalServices::Address() const { return fmt::format("{}:{}", kLoopback, port_); }

LocalServices::Answer LocalServices::Redeem(const std::string& code) {
  const auto reply = replies_.find(code);
  // Needs no lock, because replies_ is filled before the thread starts and not changed afterwards.
  // An unknown code is not recorded as redeemed.
  if (reply == replies_.end()) return {kNotFound, R"({"error":"unknown code"})"};
  const std::scoped_lock lock(mutex_);
  // The library serves requests on several threads. Testing and marking in one insert under the
  // lock lets just one of two simultaneous claims succeed.
  if (!redeemed_.insert(code).second) return {kForbidden, R"({"error":"already redeemed"})"};
  return {kOk, reply->second};
}

}  // namespace mergehold
