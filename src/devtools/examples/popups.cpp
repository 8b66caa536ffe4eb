/*
 * Runs a general question popup and a window that opens it with four sample questions in turn. All
 * that differs between questions, including what the buttons do, travels in the properties. An
 * answer closes the popup first and runs its action afterwards, and the sample actions recolour an
 * image in the window behind.
 */
#include "devtools/examples/popups.h"

#include "devtools/examples/screen_ids.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_frame.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

}  // namespace

ConfirmationPopupProperties::ConfirmationPopupProperties(std::string title, std::string message,
                                                         std::string confirmButtonText,
                                                         std::function<void()> confirmAction,
                                                         std::string cancelButtonText,
                                                         std::function<void()> cancelAction)
    : Title(std::move(title)),
      Message(std::move(message)),
      ConfirmButtonText(std::move(confirmButtonText)),
      CancelButtonText(std::move(cancelButtonText)),
      ConfirmAction(std::move(confirmAction)),
      CancelAction(std::move(cancelAction)) {}

void ConfirmationPopupController::Describe(Fields<ConfirmationPopupController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("titleLabel", &ConfirmationPopupController::titleLabel);
  fields.Required("messageLabel", &ConfirmationPopupController::messageLabel);
  fields.Required("confirmButtonLabel", &ConfirmationPopupController::confirmButtonLabel);
  fields.Required("cancelButtonLabel", &ConfirmationPopupController::cancelButtonLabel);
  fields.Required("confirmButton", &ConfirmationPopupController::confirmButton);
  fields.Required("cancelButtonObject", &ConfirmationPopupController::cancelButtonObject);
}

void ConfirmationPopupController::AddListeners() {
  AWindowController::AddListeners();
  // The action is looked up at the click, not when connecting, so one connection serves whatever
  // properties the popup holds by then.
  confirmButton->clicked.Connect(this, [this] { Answer(Properties().ConfirmAction); });
  cancelButtonObject->clicked.Connect(this, [this] { Answer(Properties().CancelAction); });
}

void ConfirmationPopupController::OnPropertiesSet() {
  titleLabel->SetText(Properties().Title);
  messageLabel->SetText(Properties().Message);
  confirmButtonLabel->SetText(Properties().ConfirmButtonText);
  cancelButtonLabel->SetText(Properties().CancelButtonText);
  // Set both ways on each change of properties, so the button comes back when a question with a
  // cancel action follows one without.
  cancelButtonObject->Object().SetActive(Properties().CancelAction != nullptr);
}

void ConfirmationPopupController::Answer(std::function<void()> action) {
  // The buttons are still there while the popup fades out.
  if (UIFrame::Instance()->GetCurrentWindow() != this) return;
  // Closing comes before the action, so an action that opens a window does not have it closed by
  // this call.
  UIClose();
  // An empty action is allowed: the button then just closes the popup.
  if (action) action();
}

void PopupExampleWindowController::Describe(Fields<PopupExampleWindowController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("exampleImage", &PopupExampleWindowController::exampleImage);
  fields.Required("popupBtn", &PopupExampleWindowController::popupBtn);
}

void PopupExampleWindowController::OnCreate() {
  AWindowController::OnCreate();
  // Read before any popup can repaint the image, so the third sample can restore this colour.
  originalColor_ = exampleImage->color;
  popupBtn->clicked.Connect(this, &PopupExampleWindowController::ShowNextPopup);
}

void PopupExampleWindowController::ShowNextPopup() {
  // Returns an action holding its own copies of the image handle and the colour, so it can run
  // after this method has returned and its locals are gone.
  const auto paint = [image = exampleImage](Color color) { return [image, color] { image->color = color; }; };
  // Does nothing but is not null, which is what makes the cancel button appear in the third and
  // fourth samples.
  const auto nothing = [] {};
  const ConfirmationPopupProperties samples[] = {
      {"A message", "A popup lies over the window that opened it, and darkens all else.", "Got it"},
      {"A question", "Each button may run an action. Which colour shall the star have?", "Paint it red",
       paint(kRed), "Paint it blue", paint(kBlue)},
      {"An offer", "Shall the star have its first colour back?", "Restore", paint(originalColor_), "Keep",
       nothing},
      {"That is all", "These four popups are one template with different properties.", "Splendid", nullptr,
       "Fine", nothing},
  };
  UIFrame::Instance()->OpenWindow(ScreenIds::ConfirmationPopup, samples[currentPopupExample_]);
  // Steps through 0, 1, 2, 3 and back to 0. The index moves on when a popup is opened, whatever
  // the answer.
  currentPopupExample_ = (currentPopupExample_ + 1) % std::size(samples);
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
