// The hub's home window, with one button for each screen, and the way back to it.
#pragma once

#include "engine/ui/button.h"
#include "framework/ui/window_controller.h"

namespace mergehold {

/// Finds each button by the name of its operation.
class UIModuleHomeMainDemo : public AWindowController<> {
  void AddListeners() override;
};

/// Closes the current window, since the game's tab windows have no close button of their own.
class HubBackButton : public Component {
 public:
  static void Describe(Fields<HubBackButton>& fields) { fields.Required("backBtn", &HubBackButton::backBtn); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Handle<Button> backBtn;
};

}  // namespace mergehold
