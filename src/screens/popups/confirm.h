// The yes/no question.
#pragma once

#include "framework/ui/panel_controller.h"
#include "widgets/confirm_properties.h"

namespace mergehold {

class Text;

/// Each set of properties is answered once. The close button answers no.
class UIModuleConfirm : public APanelController<ConfirmProperties> {
 public:
  static void Describe(Fields<UIModuleConfirm>& fields);

  void Close() override;

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  void OnYes();
  /// Clears both callbacks and hands over one of them.
  std::function<void()> TakeAnswer(bool yes);

  Handle<Text> notiText;
  Handle<Button> yesBtn;
  Handle<Button> noBtn;
};

}  // namespace mergehold
