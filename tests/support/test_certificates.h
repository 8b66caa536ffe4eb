// Certificates made at test time: an authority of the test's own, and the servers' certificates it signs.
#pragma once

#include <filesystem>
#include <string_view>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/platform/owned.h"

namespace mergehold {

struct KeyAndCertificate {
  Owned<EVP_PKEY, EVP_PKEY_free> key;
  Owned<X509, X509_free> certificate;
};

/// A certificate authority that nothing trusts unless it is named. Its certificates are valid for a day from
/// an hour ago.
class TestAuthority {
 public:
  TestAuthority();

  /// For a server at `host`, an IP address or a DNS name.
  KeyAndCertificate Issue(std::string_view host) const;
  /// Writes the authority's own certificate as PEM, the form of a CA bundle.
  void Save(const std::filesystem::path& file) const;

 private:
  KeyAndCertificate own_;
};

}  // namespace mergehold
