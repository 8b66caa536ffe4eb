/*
 * Holds what windows have in common: merging their template settings into the properties of a
 * request, fading the home screen, and closing the current window through the frame.
 */
#include "framework/ui/window_controller.h"

#include "framework/ui/screen_hooks.h"
#include "framework/ui/ui_frame.h"

namespace mergehold::inline Talvor::inline UIFramework {

void WindowControllerBase::Describe(Fields<WindowControllerBase>& fields) {
  fields.Inherit<AUIScreenController>();
  fields.Optional("properties", &WindowControllerBase::authored);
}

void WindowControllerBase::SetProperties(std::shared_ptr<IScreenProperties> props) {
  auto& settings = static_cast<WindowProperties&>(*props);
  // Writes into the caller's object, before it is stored. For example, a request with `isPopup`
  // set to true loses it if `IsPopup()` returns false, unless `suppressPrefabProperties` is set.
  if (!settings.suppressPrefabProperties) {
    settings.hideOnForegroundLost = HideOnForegroundLost();
    settings.windowQueuePriority = QueuePriority();
    settings.isPopup = IsPopup();
  }
  AUIScreenController::SetProperties(std::move(props));
}

void WindowControllerBase::SetupDoAnimation(bool isVisible) { ScreenHooks::Current().FadeHome(isVisible); }

void WindowControllerBase::CloseCurrentWindow() {
  if (const auto frame = UIFrame::Instance()) frame->CloseCurrentWindow();
}

}  // namespace mergehold::inline Talvor::inline UIFramework
