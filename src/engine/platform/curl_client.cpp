#include "engine/platform/curl_client.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/platform/owned.h"

namespace mergehold {
namespace {

constexpr long kMaxRedirects = 5;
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
constexpr off_t kMaxBundleBytes = off_t{16} << 20;

/// Otherwise every request would fail, and the game would go on as if it were offline.
void CheckCertificateBundle(const std::filesystem::path& file) {
  const auto refusal = [&](std::string_view why) {
    return std::runtime_error(
        fmt::format("cannot read the certificate authorities {}: {}", file.string(), why));
  };
  // Opened without waiting, since opening a named pipe waits for a writer; a regular file reads as usual.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const Owned<FILE, fclose> in(descriptor < 0 ? nullptr : fdopen(descriptor, "rb"));
  if (!in) {
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    throw refusal(std::strerror(error));
  }
  // Of the open file, so that a symbolic link has been followed and the name cannot change in between.
  struct stat status {};
  if (fstat(descriptor, &status) != 0) throw refusal(std::strerror(errno));
  if (S_ISDIR(status.st_mode)) throw refusal(std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode)) throw refusal("it is no regular file");
  if (status.st_size > kMaxBundleBytes) {
    throw refusal(fmt::format("it is larger than {} MiB", kMaxBundleBytes >> 20));
  }

  // No more than the size, however the file changes meanwhile.
  std::string text(static_cast<size_t>(status.st_size), '\0');
  text.resize(std::fread(text.data(), 1, text.size(), in.get()));
  if (std::ferror(in.get())) throw refusal(std::strerror(errno));
  if (text.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
    throw std::runtime_error(fmt::format("{} holds no certificate in PEM form", file.string()));
  }
}

/// One request on its way. It belongs to the multi handle for as long as it lives.
class Transfer {
 public:
  Transfer(CURLM* multi, const std::filesystem::path& caBundle, Owner owner, const HttpRequest& request,
           HttpClient::Completion done)
      : multi_(multi), owner_(owner), done_(std::move(done)), maxBytes_(request.maxReplyBytes) {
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

  void Finish(CURLcode result) {
    finished_ = true;
    if (result != CURLE_OK) {
      response_ = {.error =
                       result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result)};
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
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  HttpResponse response_;
  bool finished_ = false;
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
