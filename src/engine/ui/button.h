// Makes its object, with all that is drawn below it, a button.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace mergehold {

/// The pressed, hovered and disabled looks exist only in drawing, so they never disturb a position, scale,
/// colour or sprite that other code sets.
class Button : public Component, public ClickHandler, public PressHandler, public HoverHandler {
 public:
  static void Describe(Fields<Button>& fields);

  bool IsInteractable() const { return interactable; }
  /// A button that is not interactable still keeps clicks from what lies behind it.
  void SetInteractable(bool value) { interactable = value; }

  void Present(Presenter& presenter) override;

  Signal<> clicked;

  /// Whether it swells under the mouse and sinks when pressed.
  bool sinks = true;
  /// Whether it looks different while it is not interactable.
  bool showsDisabled = true;
  /// Shown by the object's image while the button is not interactable. Without one, the button darkens.
  const Sprite* disabledSprite = nullptr;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override { pressed_ = event.button == PointerButton::Left; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void ShowSprite(const Sprite* substitute) const;

  bool interactable = true;
  bool pressed_ = false;
  bool hovered_ = false;
  float depth_ = 0;  ///< 1 when fully pressed; below 0 when hovered.
};

}  // namespace mergehold
