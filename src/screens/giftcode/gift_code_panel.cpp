#include "screens/giftcode/gift_code_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "game/player/data_player.h"
#include "screens/giftcode/gift_code_client.h"
#include "screens/giftcode/gift_code_reward.h"
#include "screens/popups/notifications.h"
#include "screens/popups/reward_toast.h"
#include "screens/popups/save_guard.h"

namespace mergehold::inline GiftCode {
namespace {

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
  const std::string code = inputField->GetText();
  if (!CheckGiftCode(code)) return;
  // The server spends the code as it answers, so the code is on the disk first, with room for what it
  // brings: a start after a kill tells of it.
  std::vector<std::string> claims = ClaimsInFlight();
  claims.push_back(code);
  if (!SaveHolds(kClaimKey, ToJson(claims))) return;
  GiftCodeHttpClient::ClaimGiftCode(code, [code, input = inputField](const HttpResponse* response) {
    OnClaimGiftCode(response, input, code);
  });
}

std::vector<std::string> UIModuleGiftCode::ClaimsInFlight() {
  std::vector<std::string> codes;
  // A record that cannot be read is set aside and told, as every record is.
  DataPlayer::ReadRecord(kClaimKey, [&](const DataNode& record) {
    // The last release kept one claim as a text, with blanks after the code.
    if (record.IsString()) {
      std::string code = record.String();
      code.erase(code.find_last_not_of(' ') + 1);
      codes = {code};
    } else {
      codes = ReadAs<std::vector<std::string>>(record);
    }
  });
  return codes;
}

void UIModuleGiftCode::Settle(std::string_view code) {
  std::vector<std::string> claims = ClaimsInFlight();
  if (const auto claim = std::ranges::find(claims, code); claim != claims.end()) claims.erase(claim);
  if (claims.empty()) {
    Prefs().Delete(kClaimKey);
  } else {
    Prefs().SetString(kClaimKey, ToJson(claims));
  }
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

void UIModuleGiftCode::OnClaimGiftCode(const HttpResponse* response, Handle<TextInput> input,
                                       std::string_view code) {
  // In the commit of this step, with what the reply brings.
  Settle(code);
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
