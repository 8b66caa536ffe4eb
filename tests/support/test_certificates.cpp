/*
 * Builds a small chain of X.509 certificates in memory with OpenSSL. The authority makes a key and
 * a self-signed certificate when constructed, and later signs each server certificate with that
 * key. Both kinds go through one function, which differs only in the issuer and the extensions it
 * is given. Every OpenSSL step that fails throws, so a half-made certificate never reaches a test.
 */
#include "support/test_certificates.h"

#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace mergehold {
namespace {

// Both are offsets from the present moment. Starting in the past leaves room for a clock that runs
// slightly behind.
constexpr long kValidFromSeconds = -3600, kValidForSeconds = 86'400;

void Require(bool done, std::string_view what) {
  if (!done) throw std::runtime_error(fmt::format("OpenSSL could not {}", what));
}

Owned<EVP_PKEY, EVP_PKEY_free> NewKey() {
  Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "make a key");
  return key;
}

/// `issuer` is null for a certificate that signs itself.
Owned<X509, X509_free> NewCertificate(EVP_PKEY* key, std::string_view commonName,
                                      const KeyAndCertificate* issuer,
                                      std::initializer_list<std::pair<int, std::string>> extensions) {
  // Counts on across all authorities in the process, so two certificates with the same issuer name
  // still differ in serial number.
  static long serial = 0;
  Owned<X509, X509_free> certificate(X509_new());
  X509* made = certificate.get();
  Require(made && X509_set_version(made, X509_VERSION_3) &&
              ASN1_INTEGER_set(X509_get_serialNumber(made), ++serial) &&
              X509_gmtime_adj(X509_getm_notBefore(made), kValidFromSeconds) &&
              X509_gmtime_adj(X509_getm_notAfter(made), kValidForSeconds) && X509_set_pubkey(made, key),
          "fill a certificate");
  // The length of -1 below makes OpenSSL look for a terminating zero, which a string_view need not
  // have.
  const std::string name(commonName);
  Require(X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_UTF8,
                                     reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0),
          "name a certificate");
  // A self-signed certificate is its own signer, so its subject name must be set before it is
  // copied as the issuer's.
  X509* signer = issuer ? issuer->certificate.get() : made;
  Require(X509_set_issuer_name(made, X509_get_subject_name(signer)), "name an issuer");

  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The extensions draw on this context: "hash" is computed from the public key already set in
  // `made`, and "keyid:always" copies the signer's key identifier, failing if the signer has none.
  X509V3_set_ctx(&context, signer, made, nullptr, nullptr, 0);
  for (const auto& [id, value] : extensions) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
    Require(extension && X509_add_ext(made, extension.get(), -1), "add " + value);
  }
  // Signing comes last because the signature covers the names, dates, key and extensions set
  // above.
  Require(X509_sign(made, issuer ? issuer->key.get() : key, EVP_sha256()) > 0, "sign a certificate");
  return certificate;
}

bool IsAddress(std::string_view host) {
  in_addr address{};
  return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1;
}

}  // namespace

TestAuthority::TestAuthority() {
  own_.key = NewKey();
  own_.certificate = NewCertificate(own_.key.get(), "Test authority", nullptr,
                                    {{NID_basic_constraints, "critical,CA:TRUE"},
                                     {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                     {NID_subject_key_identifier, "hash"}});
}

KeyAndCertificate TestAuthority::Issue(std::string_view host) const {
  KeyAndCertificate issued{.key = NewKey()};
  const std::string alternative = fmt::format("{}:{}", IsAddress(host) ? "IP" : "DNS", host);
  issued.certificate = NewCertificate(issued.key.get(), host, &own_,
                                      {{NID_basic_constraints, "critical,CA:FALSE"},
                                       {NID_key_usage, "critical,digitalSignature"},
                                       {NID_ext_key_usage, "serverAuth"},
                                       {NID_subject_alt_name, alternative},
                                       {NID_authority_key_identifier, "keyid:always"}});
  return issued;
}

void TestAuthority::Save(const std::filesystem::path& file) const {
  const Owned<BIO, BIO_free_all> out(BIO_new_file(file.c_str(), "w"));
  Require(out && PEM_write_bio_X509(out.get(), own_.certificate.get()), "write " + file.string());
}

}  // namespace mergehold
