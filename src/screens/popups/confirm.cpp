#include "screens/popups/confirm.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace mergehold {

void UIModuleConfirm::Describe(Fields<UIModuleConfirm>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("notiText", &UIModuleConfirm::notiText);
  fields.Required("yesBtn", &UIModuleConfirm::yesBtn);
  fields.Required("noBtn", &UIModuleConfirm::noBtn);
}

void UIModuleConfirm::AddListeners() {
  APanelController::AddListeners();
  yesBtn->clicked.Connect(this, &UIModuleConfirm::OnYes);
  noBtn->clicked.Connect(this, &UIModuleConfirm::Close);
}

void UIModuleConfirm::OnPropertiesSet() {
  notiText->SetText(Properties().content);
  ImpactUiMain = Properties().impactUiMain;
}

void UIModuleConfirm::OnYes() {
  if (const auto answer = TakeAnswer(true)) answer();
  APanelController::Close();
}

void UIModuleConfirm::Close() {
  APanelController::Close();
  if (const auto answer = TakeAnswer(false)) answer();
}

std::function<void()> UIModuleConfirm::TakeAnswer(bool yes) {
  auto onYes = std::exchange(Properties().yesCallback, nullptr);
  auto onNo = std::exchange(Properties().noCallback, nullptr);
  return yes ? std::move(onYes) : std::move(onNo);
}

}  // namespace mergehold
