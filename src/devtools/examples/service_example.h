// A scene that registers the framework's services itself, and its three windows.
#pragma once

#include "devtools/service_bootstrap.h"
#include "engine/ui/text.h"
#include "framework/ui/window_controller.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples::Quorvel {

// Relies on the base class for the registration steps and adds only their order and the first
// window.
class UIQuorvelController : public ServiceBootstrap {
  void OnCreate() override;
  void OnStart() override;
};

class HomeWindowController : public AWindowController<> {
 public:
  static void Describe(Fields<HomeWindowController>& fields);

 private:
  void AddListeners() override;
  void OpenShop();
  void SelectWorld();

  Handle<Button> openShop, selectWorld;
};

// Passes the chosen number from the home window to the world window. It must be given, as there is
// no default.
struct SelectWorldProperties : WindowProperties {
  explicit SelectWorldProperties(int numberScroll) : NumberScroll(numberScroll) {}

  int NumberScroll;
};

// Only displays the number it receives; the choice is made by the window that opens it.
class SelectWorldWindowController : public AWindowController<SelectWorldProperties> {
 public:
  static void Describe(Fields<SelectWorldWindowController>& fields);

  /// Plays no sound.
  void Close() override { CloseCurrentWindow(); }

 private:
  void OnPropertiesSet() override;

  Handle<Text> numberText;
};

// Takes no properties, so whoever opens it needs only its screen id.
class ShopPopupController : public AWindowController<> {
 public:
  static void Describe(Fields<ShopPopupController>& fields);

 private:
  void AddListeners() override;
  // Goes straight to CloseCurrentWindow instead of through the virtual Close.
  void ClosePopup() { CloseCurrentWindow(); }

  Handle<Button> closePopup;
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples::Quorvel
