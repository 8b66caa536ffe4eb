// A time and gift-code server for playing on one machine.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/core/data.h"

namespace httplib {
class Server;
}

namespace mergehold {

/// Serves on loopback only, for as long as it lives. `GET /` answers with this machine's time in the "date"
/// header. `POST /giftcode/claim` redeems the form's "code", each code once.
class LocalServices {
 public:
  /// `codes` maps each code to its list of rewards. Port 0 takes any free one. Throws when the codes are
  /// malformed or the port is taken.
  LocalServices(const Document& codes, int port);
  ~LocalServices();

  /// "127.0.0.1:PORT".
  std::string Address() const;
  /// Blocks for as long as the server runs.
  void Wait() { thread_.join(); }

 private:
  struct Answer {
    int status;
    std::string body;
  };

  Answer Redeem(const std::string& code);

  std::map<std::string, std::string> replies_;  ///< By code.
  std::mutex mutex_;                            ///< Requests come in on several threads.
  std::set<std::string> redeemed_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace mergehold
