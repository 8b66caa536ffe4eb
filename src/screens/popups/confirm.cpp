/*
 * Shows either a question with two answers or a message with one, and runs the matching callback.
 * Both ways out go through TakeAnswer, which empties both callbacks, so at most one answer runs
 * for each set of properties.
 */
#include "screens/popups/confirm.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localize_helper.h"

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
  // A message has one answer, in the middle, and a title of its own.
  const bool question = Properties().question;
  noBtn->Object().SetActive(question);
  SceneObject& yes = yesBtn->Object();
  yes.SetLocalPosition(Vec2(question ? std::abs(yes.LocalPosition().x) : 0, yes.LocalPosition().y));
  const auto relabel = [](SceneObject* label, std::string_view key) {
    // A label that is absent or has no LocalizeHelper keeps its text.
    if (LocalizeHelper* helper = label ? label->Get<LocalizeHelper>() : nullptr) {
      helper->Key = key;
      helper->Localize();
    }
  };
  relabel(yes.Find("label"), question ? "yes" : "ok");
  relabel(Object().Find("panel/ribbon/title"), question ? "confirm" : "notice");
}

void UIModuleConfirm::OnYes() {
  if (const auto answer = TakeAnswer(true)) answer();
  // The base method is called directly because this class's Close is the "no" answer.
  APanelController::Close();
}

void UIModuleConfirm::Close() {
  // Here the panel closes before the callback runs, while OnYes runs its callback first.
  APanelController::Close();
  if (const auto answer = TakeAnswer(false)) answer();
}

std::function<void()> UIModuleConfirm::TakeAnswer(bool yes) {
  // Both are taken whichever was chosen, so an answer that closes the panel itself cannot set off
  // the other one.
  auto onYes = std::exchange(Properties().yesCallback, nullptr);
  auto onNo = std::exchange(Properties().noCallback, nullptr);
  return yes ? std::move(onYes) : std::move(onNo);
}

}  // namespace mergehold
