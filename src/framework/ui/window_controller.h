// Windows: screens of which one is in front at a time, with a history and a queue.
#pragma once

#include "framework/ui/screen_controller.h"

namespace mergehold::inline Talvor::inline UIFramework {

class WindowControllerBase : public AUIScreenController {
 public:
  static void Describe(Fields<WindowControllerBase>& fields);

  bool HideOnForegroundLost() const { return SettingsOr(authored).hideOnForegroundLost; }
  bool IsPopup() const { return SettingsOr(authored).isPopup; }
  WindowPriority QueuePriority() const { return SettingsOr(authored).windowQueuePriority; }

  /// Asks the layer to hide this window.
  void UIClose() { CloseRequest.Emit(*this); }

 protected:
  void SetProperties(std::shared_ptr<IScreenProperties> props) override;
  void SetupDoAnimation(bool isVisible) override;
  /// Closes whichever window is current.
  static void CloseCurrentWindow();

  /// The template's "properties".
  WindowProperties authored;
};

using IWindowController = WindowControllerBase;

/// The base of every window. One that takes no arguments is an `AWindowController<>`.
template <std::derived_from<WindowProperties> Props = WindowProperties>
class AWindowController : public TypedScreenController<WindowControllerBase, Props> {
 public:
  static void Describe(Fields<AWindowController>& fields) { fields.template Inherit<WindowControllerBase>(); }

  /// A window with properties of its own only plays the sound: it overrides this or calls `UIClose`.
  void Close() override {
    WindowControllerBase::Close();
    if constexpr (std::same_as<Props, WindowProperties>) this->CloseCurrentWindow();
  }
};

}  // namespace mergehold::inline Talvor::inline UIFramework
