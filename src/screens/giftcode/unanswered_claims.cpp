#include "screens/giftcode/unanswered_claims.h"

#include <fmt/ranges.h>

#include "engine/assets/scenes.h"
#include "engine/platform/preferences.h"
#include "framework/ui/screen_ids.h"
#include "framework/ui/ui_frame.h"
#include "game/config/r.h"
#include "screens/giftcode/gift_code_panel.h"
#include "screens/popups/notifications.h"
#include "widgets/confirm_properties.h"

namespace mergehold::inline GiftCode {

void UIUnansweredClaims::OnCreate() {
  // The game stays open for the reply of a claim on its way, and says why until it ends.
  Runtime::Current().quitHeld.Connect(this, &UIUnansweredClaims::SayWhyTheGameStaysOpen);
  codes_ = UIModuleGiftCode::ClaimsInFlight();
  if (codes_.empty()) return;
  Log::Warning("The game ended before the gift-code server answered for {}", fmt::join(codes_, ", "));
  Scenes::Current().switched.Connect(this, &UIUnansweredClaims::Tell);
}

void UIUnansweredClaims::SayWhyTheGameStaysOpen() {
  ShowShortNotification(R::popup::gift_code_closing());
  // Again as the notification goes, for as long as the game waits.
  CallAfter(kSecondsBetweenReminders, [this] { SayWhyTheGameStaysOpen(); });
}

void UIUnansweredClaims::Tell() {
  const Handle<UIFrame> frame = UIFrame::Instance();
  if (codes_.empty() || !frame) return;
  std::vector<std::string> told = std::exchange(codes_, {});
  const std::string text = fmt::format(fmt::runtime(R::popup::gift_code_unanswered()), fmt::join(told, ", "));
  // Its one answer, or its close button, closes it. The codes go only then, so that a game that ends first
  // tells again; a claim made meanwhile stays.
  const auto forget = [told] {
    for (const std::string& code : told) UIModuleGiftCode::Settle(code);
  };
  ConfirmProperties message(text, forget, forget);
  message.question = false;
  frame->ShowPanel(PanelIds::Confirm, std::move(message));
}

}  // namespace mergehold::inline GiftCode
