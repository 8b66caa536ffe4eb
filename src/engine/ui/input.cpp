/*
 * Holds what devices report as a queue of closures, and runs them in order when the input phase
 * calls `Dispatch`. Pointer position, button flags and signals therefore change only there, never
 * in the middle of other work.
 */
#include "engine/ui/input.h"

#include "engine/render/camera.h"
#include "engine/ui/gestures.h"
#include "engine/ui/screen_query.h"

namespace mergehold {

Input::Input() : gestures_(std::make_unique<Gestures>()) {
  Runtime::At(Phase::Input).Connect(this, &Input::Dispatch);
}

// Defined here, where `Gestures` is a complete type, as its `unique_ptr` requires.
Input::~Input() = default;

Input& Input::Current() { return Runtime::Get<Input>(); }

void Input::MovePointer(Vec2 pixel) {
  queued_.push_back([this, pixel] {
    position_ = pixel;
    gestures_->Move(pixel);
  });
}

void Input::PressPointer(PointerButton button) {
  queued_.push_back([this, button] {
    // Set before the signal, so that listeners to `pressed` already read the new state.
    down_[Index(button)] = wentDown_[Index(button)] = true;
    pressed.Emit();
    gestures_->Press(button);
  });
}

void Input::ReleasePointer(PointerButton button) {
  queued_.push_back([this, button] {
    // A release without a press is dropped, so `WentUp` needs a press before it.
    if (!IsDown(button)) return;
    down_[Index(button)] = false;
    wentUp_[Index(button)] = true;
    gestures_->Release(button);
  });
}

void Input::LeavePointer() {
  queued_.push_back([this] { gestures_->Leave(); });
}

void Input::TurnWheel(float notches) {
  queued_.push_back([this, notches] { gestures_->Wheel(notches); });
}

void Input::TypeText(std::string text) {
  queued_.push_back([this, text = std::move(text)] { textTyped.Emit(text); });
}

void Input::PressKey(EditKey key) {
  queued_.push_back([this, key] { keyPressed.Emit(key); });
}

Vec2 Input::PointerInWorld() const { return Camera::MainView().ScreenToWorld(position_); }

bool Input::IsPointerOverInterface() const { return HitTest(position_) != nullptr; }

void Input::Dispatch() {
  wentDown_ = wentUp_ = {};
  gestures_->Update();
  // The queue is emptied before it is run, so input fed by a handler waits for the next dispatch
  // and does not disturb this loop.
  for (const auto& event : std::exchange(queued_, {})) Guarded(event);
}

}  // namespace mergehold
