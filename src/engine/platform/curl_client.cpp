#include "engine/platform/curl_client.h"

#include <algorithm>
#include <ranges>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/whole_file.h"
#include "engine/platform/owned.h"

namespace mergehold {
namespace {

constexpr long kMaxRedirects = 5;

void FreeInfos(STACK_OF(X509_INFO) * infos) { sk_X509_INFO_pop_free(infos, X509_INFO_free); }
constexpr const char* kProtocols = "http,https";

std::string EncodeForm(const HttpRequest::Pairs& form) {
  const auto escape = [](const std::string& text) {
    const Owned<char, curl_free> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return std::string(escaped ? escaped.get() : "");
  };
  std::string encoded;
  for (const auto& [name, value] : form) {
    encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", escape(name), escape(value));
  }
  return encoded;
}

/// A system's bundle is about 200 KB. The bound keeps a wrong file from filling the memory.
constexpr uintmax_t kMaxBundleBytes = uintmax_t{16} << 20;

/// Why OpenSSL gave up, in its words, or empty.
std::string OpenSslReason() {
  const unsigned long error = ERR_peek_last_error();
  ERR_clear_error();
  const char* reason = error != 0 ? ERR_reason_error_string(error) : nullptr;
  return reason ? reason : "";
}

/// Otherwise every request would fail, and the game would go on as if it were offline. The text is read as
/// the TLS library reads a bundle, which takes none of it when one certificate fails to parse.
void CheckCertificateBundle(const std::filesystem::path& file) {
  std::string text;
  try {
    text = ReadWholeFile(file, kMaxBundleBytes);
  } catch (const FileError& error) {
    throw std::runtime_error(fmt::format("cannot read the certificate authorities {}", error.what()));
  }
  if (text.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
    throw std::runtime_error(fmt::format("{} holds no certificate in PEM form", file.string()));
  }
  // As the TLS library is asked, with an empty passphrase, so that a key in the file prompts for none.
  static char kNoPassphrase[] = "";
  ERR_clear_error();
  const Owned<BIO, BIO_free> in(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
  const Owned<STACK_OF(X509_INFO), FreeInfos> infos(
      in ? PEM_X509_INFO_read_bio(in.get(), nullptr, nullptr, kNoPassphrase) : nullptr);
  const bool holdsOne =
      infos && std::ranges::any_of(std::views::iota(0, sk_X509_INFO_num(infos.get())),
                                   [&](int i) { return sk_X509_INFO_value(infos.get(), i)->x509; });
  if (!holdsOne) {
    const std::string reason = OpenSslReason();
    throw std::runtime_error(
        fmt::format("the certificate authorities {} cannot be used: {}{}{}", file.string(),
                    infos ? "it holds no certificate" : "a certificate in it does not parse",
                    reason.empty() ? "" : ": ", reason));
  }
}

/// The scheme, host and port of a URL, without a user's name or password, for the log.
std::string OriginOf(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "?";
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK) return std::string();
    const Owned<char, curl_free> owned(text);
    return std::string(text);
  };
  const std::string port = part(CURLUPART_PORT);
  return fmt::format("{}://{}{}{}", part(CURLUPART_SCHEME), part(CURLUPART_HOST), port.empty() ? "" : ":",
                     port);
}

/// A failure that a certificate bundle may have caused, which would otherwise go unnoticed as if offline.
bool IsTlsFailure(CURLcode result) {
  switch (result) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return true;
    default:
      return false;
  }
}

/// One request on its way. It belongs to the multi handle for as long as it lives.
class Transfer {
 public:
  Transfer(CURLM* multi, const std::filesystem::path& caBundle, Owner owner, const HttpRequest& request,
           HttpClient::Completion done)
      : multi_(multi),
        owner_(owner),
        done_(std::move(done)),
        maxBytes_(request.maxReplyBytes),
        keptAtQuit_(request.keptAtQuit),
        origin_(OriginOf(request.url)) {
    if (!easy_) throw std::bad_alloc();
    for (const auto& [name, value] : request.headers) {
      headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    if (!caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caBundle.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
    // A proxy named in the environment cannot reach this machine's own services.
    if (request.url.starts_with("http://127.0.0.1") || request.url.starts_with("https://127.0.0.1")) {
      curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    }
    if (request.form) {
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
    } else {
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                       request.url.starts_with("https") ? "https" : kProtocols);
    }
    curl_multi_add_handle(multi_, easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  bool IsAbandoned() const { return !owner_; }
  bool IsFinished() const { return finished_; }
  bool IsOwed() const { return keptAtQuit_ && !finished_ && owner_; }

  void Finish(CURLcode result) {
    finished_ = true;
    if (result != CURLE_OK) {
      // curl's own words say which certificate failed and how; the code's name says only that one did.
      const std::string detail = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(result);
      response_ = {.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : detail};
      if (IsTlsFailure(result)) Log::Warning("the HTTPS request to {} failed: {}", origin_, detail);
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (response_.IsHttpError()) response_.error = fmt::format("HTTP status {}", status);
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, kLastRequest, header));) {
      std::string name = header->name;
      std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
      response_.headers[name] = header->value;
    }
  }

  void Deliver() const {
    if (owner_) Guarded([&] { done_(response_); });
  }

 private:
  /// Taking fewer bytes than offered ends the transfer.
  static size_t Receive(char* bytes, size_t, size_t count, Transfer* transfer) {
    std::string& body = transfer->response_.body;
    if (body.size() + count > transfer->maxBytes_) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  Owner owner_;
  HttpClient::Completion done_;
  size_t maxBytes_;
  bool keptAtQuit_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string origin_;
  HttpResponse response_;
  bool finished_ = false;
  char errorText_[CURL_ERROR_SIZE] = {};
};

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

class CurlClient final : public HttpClient, public Tracked {
 public:
  explicit CurlClient(std::filesystem::path caBundle) : caBundle_(std::move(caBundle)) {
    Runtime::At(Phase::Network).Connect(this, &CurlClient::Poll);
  }

  void Send(Owner owner, HttpRequest request, Completion done) override {
    transfers_.push_back(
        std::make_unique<Transfer>(multi_.get(), caBundle_, owner, request, std::move(done)));
  }

  void AwaitReplies(float seconds) override {
    if (transfers_.empty()) return;
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
  }

  bool HasKeptRequests() const override { return std::ranges::any_of(transfers_, &Transfer::IsOwed); }

  void FinishKeptRequests(const std::function<void()>& step) override {
    // Each transfer ends by its time-out at the latest.
    constexpr float kPollSeconds = 0.05f;
    while (HasKeptRequests()) {
      AwaitReplies(kPollSeconds);
      step();
    }
  }

 private:
  void Poll() {
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsAbandoned(); });
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      transfer->Finish(message->data.result);
    }
    // By index, because a completion may send another request.
    for (size_t i = 0; i < transfers_.size(); ++i) {
      if (transfers_[i]->IsFinished()) transfers_[i]->Deliver();
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsFinished(); });
  }

  std::filesystem::path caBundle_;
  CurlLibrary library_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::shared_ptr<HttpClient> MakeCurlClient(std::filesystem::path caBundle) {
  if (!caBundle.empty()) CheckCertificateBundle(caBundle);
  return std::make_shared<CurlClient>(std::move(caBundle));
}

}  // namespace mergehold
