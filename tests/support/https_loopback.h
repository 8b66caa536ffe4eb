// HTTPS servers on loopback, with a certificate authority of the test's own saved as a CA bundle.
#pragma once

#include <fmt/format.h>

#include "playtest/temporary_folder.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"

namespace mergehold {

class HttpsLoopback {
 public:
  HttpsLoopback() { authority_.Save(bundle_); }

  const TestAuthority& Authority() const { return authority_; }
  /// The PEM file that names the authority.
  const std::filesystem::path& Bundle() const { return bundle_; }

  /// Serves with a certificate for `host` that `issuer`, by default the authority, signed. The server keeps
  /// its own references to the key and the certificate.
  LoopbackServer Serve(const LoopbackServer::Routes& routes, std::string_view host = "127.0.0.1",
                       const TestAuthority* issuer = nullptr) const {
    const KeyAndCertificate issued = (issuer ? *issuer : authority_).Issue(host);
    return LoopbackServer(std::make_unique<httplib::SSLServer>(issued.certificate.get(), issued.key.get()),
                          routes);
  }

  static std::string Url(const LoopbackServer& server) {
    return fmt::format("https://127.0.0.1:{}/", server.Port());
  }

 private:
  TestAuthority authority_;
  TemporaryFolder folder_;
  std::filesystem::path bundle_ = folder_.Path() / "authorities.pem";
};

}  // namespace mergehold
