#include "screens/giftcode/gift_code_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "screens/giftcode/gift_code_client.h"
#include "screens/giftcode/gift_code_reward.h"
#include "screens/popups/notifications.h"
#include "screens/popups/reward_toast.h"
#include "screens/popups/save_guard.h"

namespace mergehold::inline GiftCode {
namespace {

/// The claim on its way to the server, until its reply is taken in. The server spends the code as it answers.
constexpr std::string_view kClaimKey = "GIFT_CODE_CLAIM";
/// What the claim's record holds in the save for the reward: a reply of up to 64 KiB, whose hundred items
/// and heroes are each a record with the index pages it reaches, and the commits of the steps in between.
constexpr size_t kRoomForAReward = 256 * 1024;

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (const unsigned char byte : utf8) {
    const bool continues = (byte & 0xC0) == 0x80;
    const bool needsSurrogatePair = byte >= 0xF0;
    if (!continues) units += needsSurrogatePair ? 2 : 1;
  }
  return units;
}

}  // namespace

void UIModuleGiftCode::Describe(Fields<UIModuleGiftCode>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("inputField", &UIModuleGiftCode::inputField);
  fields.Required("onClickBtn", &UIModuleGiftCode::onClickBtn);
}

void UIModuleGiftCode::AddListeners() {
  APanelController::AddListeners();
  onClickBtn->clicked.Connect(this, &UIModuleGiftCode::OnClickBtn);
  inputField->submitted.Connect(this, &UIModuleGiftCode::OnClickBtn);
}

void UIModuleGiftCode::OnClickBtn() {
  const std::string& code = inputField->GetText();
  if (!CheckGiftCode(code)) return;
  // The server spends the code as it answers, so what it grants must be able to reach the save. The claim's
  // record holds that room until the reply is credited in its place.
  std::string room = code;
  room.resize(std::max(room.size(), kRoomForAReward), ' ');
  if (!SaveHolds(kClaimKey, ToJson(room))) return;
  GiftCodeHttpClient::ClaimGiftCode(
      code, [input = inputField](const HttpResponse* response) { OnClaimGiftCode(response, input); });
}

bool UIModuleGiftCode::CheckGiftCode(std::string_view giftCode) {
  if (giftCode.empty()) {
    ShowShortNotification("Error Syntax.");
    return false;
  }
  if (Utf16Length(giftCode) > MAX_LENGTH) {
    ShowShortNotification("Too short or too long.");
    return false;
  }
  return true;
}

void UIModuleGiftCode::OnClaimGiftCode(const HttpResponse* response, Handle<TextInput> input) {
  Prefs().Delete(kClaimKey);
  if (!response) {
    ShowShortNotification("Server not response");
    return;
  }
  if (response->status != HttpCode::SUCCESS) {
    ShowShortNotification(fmt::format("!! ERROR: {}", response->status));
  } else if (const auto rewards = GiftCodeReward::Parse(response->body)) {
    Reward::RecieveManyRewards(*rewards);
    ShowRewardToast(*rewards);
  } else {
    ShowShortNotification("Something wrong");
  }
  if (input) input->SetText("");
}

}  // namespace mergehold::inline GiftCode
