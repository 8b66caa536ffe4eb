// A one-line text field. A click gives it the keyboard; Enter or a press elsewhere takes it away.
#pragma once

#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace mergehold {

class TextInput : public Arranger, public ClickHandler {
 public:
  static void Describe(Fields<TextInput>& fields);

  const std::string& GetText() const { return text; }
  /// Drops control characters, and cuts the text off at the limit.
  void SetText(std::string_view value);

  void Focus();

  /// Enter was pressed.
  Signal<> submitted;

 private:
  void OnCreate() override;
  void OnDisable() override { focused_ = false; }
  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Arrange() override;
  void OnKey(EditKey key);

  Handle<Text> label;
  Handle<SceneObject> placeholder;
  Handle<SceneObject> caret;
  std::string text;
  int characterLimit = 64;
  bool focused_ = false;
  int64_t blinkStart_ = 0;  ///< A step.
};

}  // namespace mergehold
