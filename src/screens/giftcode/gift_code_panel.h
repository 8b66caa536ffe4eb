// The panel in which the player types a gift code and claims it.
#pragma once

#include "framework/ui/panel_controller.h"
#include "game/player/data_player.h"

namespace mergehold {

struct HttpResponse;
class TextInput;

inline namespace GiftCode {

class UIModuleGiftCode : public APanelController<> {
 public:
  /// In UTF-16 units, before white space is trimmed.
  static constexpr size_t MAX_LENGTH = 40;

  static void Describe(Fields<UIModuleGiftCode>& fields);

  void OnClickBtn();
  /// Whether the code is worth sending. When it is not, the player is told why.
  static bool CheckGiftCode(std::string_view giftCode);
  /// Credits and shows what the server granted for `code`. Static, because the panel may be gone by then.
  static void OnClaimGiftCode(const HttpResponse* response, Handle<TextInput> input, std::string_view code);

  static constexpr std::string_view kClaimKey = KeyUtils::GIFT_CODE_CLAIM;
  static std::vector<std::string> ClaimsInFlight();
  /// Takes `code` off that record, once.
  static void Settle(std::string_view code);

 private:
  void AddListeners() override;

  Handle<TextInput> inputField;
  Handle<Button> onClickBtn;
};

}  // namespace GiftCode
}  // namespace mergehold
