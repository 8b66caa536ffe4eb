// The claim that goes to the gift-code server.
#pragma once

#include "engine/platform/http_client.h"

namespace mergehold {

namespace HttpCode {
inline constexpr int SUCCESS = 200;
}

inline namespace GiftCode {
namespace GiftCodeHttpClient {

/// Takes null when no response came.
using Callback = std::function<void(const HttpResponse* response)>;

/// The claim endpoint on the host that the settings name.
std::string serverLocalUrl();

/// The request belongs to the run: once the server has redeemed a code, its answer must not be lost with a
/// panel or a scene. So `callback` may hold them only by handle.
void CreatePOST(std::string url, Callback callback, std::string_view giftCode);
void ClaimGiftCode(std::string_view giftCode, Callback callback);

}  // namespace GiftCodeHttpClient
}  // namespace GiftCode
}  // namespace mergehold
