// One popup that serves for any question, and a window that asks four.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/window_controller.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

struct ConfirmationPopupProperties : WindowProperties {
  /// Without a cancel action there is no cancel button.
  ConfirmationPopupProperties(std::string title, std::string message, std::string confirmButtonText,
                              std::function<void()> confirmAction = nullptr,
                              std::string cancelButtonText = {},
                              std::function<void()> cancelAction = nullptr);

  std::string Title, Message, ConfirmButtonText, CancelButtonText;
  std::function<void()> ConfirmAction, CancelAction;
};

class ConfirmationPopupController : public AWindowController<ConfirmationPopupProperties> {
 public:
  static void Describe(Fields<ConfirmationPopupController>& fields);

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  /// Takes a copy, because closing may bring up the next question in place of these properties.
  void Answer(std::function<void()> action);

  Handle<Text> titleLabel, messageLabel, confirmButtonLabel, cancelButtonLabel;
  Handle<Button> confirmButton, cancelButtonObject;
};

class PopupExampleWindowController : public AWindowController<> {
 public:
  static void Describe(Fields<PopupExampleWindowController>& fields);

 private:
  void OnCreate() override;
  void ShowNextPopup();

  Handle<Image> exampleImage;
  Handle<Button> popupBtn;

  size_t currentPopupExample_ = 0;
  Color originalColor_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
