/*
 * Tracks the popups placed in this layer and switches the one background object they share on or
 * off.
 */
#include "framework/ui/window_para_layer.h"

namespace mergehold::inline Talvor::inline UIFramework {

void WindowParaLayer::Describe(Fields<WindowParaLayer>& fields) {
  fields.Required("darkenBgObject", &WindowParaLayer::darkenBgObject);
}

void WindowParaLayer::AddScreen(SceneObject& screenObject) {
  screenObject.SetParent(&Object());
  containedScreens_.push_back(&screenObject);
}

void WindowParaLayer::DarkenBG() {
  darkenBgObject->SetActive(true);
  darkenBgObject->BringToFront();
}

void WindowParaLayer::RefreshDarken() {
  // Handles are never taken off the list, so one that has become null is skipped here.
  const auto isActive = [](const Handle<SceneObject>& screen) { return screen && screen->IsActiveSelf(); };
  darkenBgObject->SetActive(std::ranges::any_of(containedScreens_, isActive));
}

}  // namespace mergehold::inline Talvor::inline UIFramework
