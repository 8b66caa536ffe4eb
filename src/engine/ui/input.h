// The run's pointer and keyboard. Devices feed it at any time; what they fed takes effect, in order, in the
// input phase of the next step.
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/pointer_events.h"

namespace mergehold {

class Gestures;

enum class EditKey { Backspace, Enter };

/// Positions are window pixels from the top left.
class Input : public Tracked {
 public:
  Input();
  ~Input() override;
  static Input& Current();

  // ---- For devices ----

  void MovePointer(Vec2 pixel);
  void PressPointer(PointerButton button = PointerButton::Left);
  void ReleasePointer(PointerButton button = PointerButton::Left);
  /// The mouse left the window or the finger was lifted, so nothing is hovered until the next move.
  void LeavePointer();
  /// Positive away from the player.
  void TurnWheel(float notches);
  /// UTF-8.
  void TypeText(std::string text);
  void PressKey(EditKey key);

  // ---- For the game ----

  Vec2 PointerInWorld() const;
  bool IsDown(PointerButton button = PointerButton::Left) const { return down_[Index(button)]; }
  /// These two hold for one step; after a quick tap, both hold in the same step.
  bool WentDown(PointerButton button = PointerButton::Left) const { return wentDown_[Index(button)]; }
  bool WentUp(PointerButton button = PointerButton::Left) const { return wentUp_[Index(button)]; }
  /// Whether any graphic catches the pointer where it is.
  bool IsPointerOverInterface() const;

  /// Emitted before the press reaches any handler.
  Signal<> pressed;
  Signal<const std::string&> textTyped;
  Signal<EditKey> keyPressed;

 private:
  using Buttons = std::bitset<3>;
  static size_t Index(PointerButton button) { return static_cast<size_t>(button); }

  void Dispatch();

  std::vector<std::function<void()>> queued_;
  std::unique_ptr<Gestures> gestures_;
  Vec2 position_{0};
  Buttons down_, wentDown_, wentUp_;
};

}  // namespace mergehold
