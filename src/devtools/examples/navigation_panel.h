// A bar of buttons, each of which exchanges the current window for its own.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/signals.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

/// Carries the id of the window to go to.
struct NavigateToWindowSignal : ASignal<std::string> {};

struct NavigationPanelEntry {
  static void Describe(Fields<NavigationPanelEntry>& fields);

  const Sprite* sprite = nullptr;
  std::string buttonText;
  std::string targetScreen;
};

class NavigationPanelButton : public Component {
 public:
  static void Describe(Fields<NavigationPanelButton>& fields);

  void SetData(const NavigationPanelEntry& entry);
  const std::string& Target() const { return navigationData_.targetScreen; }
  /// Makes this button clickable unless it is `selected`.
  void SetCurrentNavigationTarget(const NavigationPanelButton* selected);

  Signal<NavigationPanelButton&> ButtonClicked;

 private:
  void OnCreate() override;

  Handle<Text> buttonLabel;
  Handle<Image> icon;

  NavigationPanelEntry navigationData_;
};

class NavigationPanelController : public APanelController<> {
 public:
  static void Describe(Fields<NavigationPanelController>& fields);

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  void OnNavigationButtonClicked(NavigationPanelButton& clicked);
  void OnExternalNavigation(const std::string& screenId);
  std::shared_ptr<IScreenProperties> PropertiesFor(const std::string& screenId);

  std::vector<NavigationPanelEntry> navigationTargets;
  Handle<SceneObject> templateButton;

  std::vector<Handle<NavigationPanelButton>> currentButtons_;
  Handle<SceneObject> hero_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
