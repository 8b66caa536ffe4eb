// A real HTTP or HTTPS server on a free port of this machine, for as long as the object lives.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include <httplib.h>

namespace mergehold {

/// The handlers run on the server's own threads. Destruction waits for those that are still running.
class LoopbackServer {
 public:
  using Routes = std::function<void(httplib::Server&)>;

  explicit LoopbackServer(const Routes& addRoutes)
      : LoopbackServer(std::make_unique<httplib::Server>(), addRoutes) {}
  /// Serves through `server`, which may be an `httplib::SSLServer`.
  LoopbackServer(std::unique_ptr<httplib::Server> server, const Routes& addRoutes)
      : server_(std::move(server)) {
    if (!server_->is_valid()) throw std::runtime_error("the server could not be set up");
    addRoutes(*server_);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("no port of the loopback address is free");
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to listen would do nothing.
    while (!server_->is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { server_->stop(); }

  int Port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::jthread thread_;
};

}  // namespace mergehold
