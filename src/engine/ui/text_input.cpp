/*
 * Edits a string at its end and mirrors it into a label. Every change, typed, erased or set by
 * code, passes through SetText, which filters it and restarts the blink. Key and text signals
 * arrive whether or not the field has focus, so their handlers check focused_ first.
 */
#include "engine/ui/text_input.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/ui/canvas.h"

namespace mergehold {

void TextInput::Describe(Fields<TextInput>& fields) {
  fields.Required("label", &TextInput::label);
  fields.Optional("placeholder", &TextInput::placeholder);
  fields.Optional("caret", &TextInput::caret);
  fields.Optional("text", &TextInput::text);
  fields.Optional("characterLimit", &TextInput::characterLimit);
}

void TextInput::OnCreate() {
  HitArea::Ensure(Object());
  // Typed tags must show as they are, and the field has one line.
  label->richText = label->wrap = false;
  SetText(text);

  Input& input = Input::Current();
  input.pressed.Connect(this, [this] { focused_ = false; });
  input.keyPressed.Connect(this, &TextInput::OnKey);
  input.textTyped.Connect(this, [this](const std::string& typed) {
    if (focused_) SetText(text + typed);
  });
}

void TextInput::SetText(std::string_view value) {
  constexpr char32_t kDelete = 0x7f;
  // Built apart from `text`, because `value` may be a view of it, as it is from OnCreate and
  // Backspace.
  std::string kept;
  for (int count = 0; !value.empty() && count < characterLimit;) {
    const char* start = value.data();
    const char32_t character = TakeCharacter(value);
    if (character < U' ' || character == kDelete || character == kReplacementCharacter) continue;
    kept.append(start, value.data());
    // Counts characters, not bytes, and not the dropped ones.
    ++count;
  }
  text = std::move(kept);
  label->SetText(text);
  blinkStart_ = Time::Frame();
}

void TextInput::Focus() {
  focused_ = true;
  blinkStart_ = Time::Frame();
}

void TextInput::OnKey(EditKey key) {
  if (!focused_) return;
  if (key == EditKey::Backspace) return SetText(WithoutLastCharacter(text));
  // Cleared before the signal, so that a listener can call Focus() to keep typing.
  focused_ = false;
  submitted.Emit();
}

void TextInput::Arrange() {
  if (placeholder) placeholder->SetActive(text.empty() && !focused_);
  if (!caret) return;
  const bool blinkOn = (Time::Frame() - blinkStart_) % Time::kStepsPerSecond < Time::kStepsPerSecond / 2;
  caret->SetActive(focused_ && blinkOn);
  if (!focused_) return;
  const Bounds written = label->TextBounds();
  const Vec2 end = label->Object().ToWorld() * Vec2(written.max.x, written.Centre().y);
  caret->SetPosition(Vec3(end, caret->Position().z));
}

}  // namespace mergehold
