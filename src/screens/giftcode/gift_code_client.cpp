/*
 * Sends a gift code to the server as a form POST and hands the reply to a callback. ClaimGiftCode
 * joins the two halves: serverLocalUrl builds the address from the settings, and CreatePOST trims
 * the code, numbers the request and sends it. The request is owned by the utility manager and not
 * by the screen that asked for it.
 */
#include "screens/giftcode/gift_code_client.h"

#include "engine/platform/preferences.h"
#include "game/bootstrap/game_settings.h"
#include "game/bootstrap/utility_manager.h"

namespace mergehold::inline GiftCode::GiftCodeHttpClient {
namespace {

constexpr int kDefaultPort = 8011;
constexpr std::string_view kCounterKey = "id";
constexpr size_t kMaxReplyBytes = 64 * 1024;

/// Pasted text and East Asian keyboards bring the last two: the no-break and the ideographic space.
constexpr std::string_view kWhiteSpace[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u00a0", "\u3000"};

std::string_view Trimmed(std::string_view text) {
  size_t before = 0;
  // Repeats until a pass removes nothing, because one pass tries each kind of space once. A tab
  // and then a space before the code take two passes: the first removes the tab, the second the
  // space.
  do {
    before = text.size();
    for (const std::string_view space : kWhiteSpace) {
      if (text.starts_with(space)) text.remove_prefix(space.size());
      if (text.ends_with(space)) text.remove_suffix(space.size());
    }
  } while (text.size() < before);
  return text;
}

}  // namespace

std::string serverLocalUrl() {
  const std::string& host = GameSettings::Current().giftCodeHost;
  // The colons inside "[::1]" name no port.
  const bool hasPort = host.find(':') != std::string::npos && !host.ends_with(']');
  // A host "myhost" becomes "myhost:8011", while "myhost:9000" is used as it stands.
  return fmt::format("http://{}/giftcode/claim", hasPort ? host : fmt::format("{}:{}", host, kDefaultPort));
}

void CreatePOST(std::string url, Callback callback, std::string_view giftCode) {
  // The raised number is stored before the request goes, so a failed request uses up its number
  // too. A stored 4 sends "id: 5".
  const int counter = Prefs().GetInt(kCounterKey) + 1;
  Prefs().SetInt(kCounterKey, counter);

  HttpRequest request{.url = std::move(url),
                      .form = HttpRequest::Pairs{{"game_id", "6"},
                                                 {"login_provider", "0"},
                                                 {"user_id", fmt::format("id: {}", counter)},
                                                 {"code", std::string(Trimmed(giftCode))}},
                      .maxReplyBytes = kMaxReplyBytes,
                      .keptAtQuit = true};
  Runtime::Get<HttpClient>().Send(UtilityManager::instance(), std::move(request),
                                  [callback = std::move(callback)](const HttpResponse& response) {
                                    // Null stands only for a network error. A reply with an error
                                    // status is passed on, so the callback must check the status
                                    // itself. The pointer leads to this call's argument, so what
                                    // is needed later must be copied.
                                    callback(response.IsNetworkError() ? nullptr : &response);
                                  });
}

void ClaimGiftCode(std::string_view giftCode, Callback callback) {
  CreatePOST(serverLocalUrl(), std::move(callback), giftCode);
}

}  // namespace mergehold::inline GiftCode::GiftCodeHttpClient
