// The one entry point for opening and closing screens.
#pragma once

#include <set>

#include "engine/scene/component.h"
#include "framework/ui/screen_ids.h"
#include "framework/ui/screen_properties.h"

namespace mergehold {
class Canvas;
}

namespace mergehold::inline Talvor::inline UIFramework {

class AUIScreenController;
class PanelControllerBase;
class PanelUILayer;
class WindowControllerBase;
class WindowUILayer;

/// Sits on the screen canvas. A screen is built from its template when its id is first opened, and is then
/// kept for as long as the frame lives. An id without a template throws `DataError`; other refusals are
/// logged.
class UIFrame : public Component, public SingleInstance<UIFrame> {
 public:
  static constexpr char kTemplatePath[] = "UIFrame";

  static void Describe(Fields<UIFrame>& fields);
  /// The frame that was created last.
  static Handle<UIFrame> Instance() { return instance(); }

  virtual void Initialize();
  /// The canvas on the frame's own object, or null. It scales itself and follows the main camera.
  Canvas* MainCanvas() const;

  /// Without properties, a screen keeps the ones that it has.
  void OpenWindow(const std::string& screenId, std::shared_ptr<IScreenProperties> properties = nullptr);
  void ShowPanel(const std::string& screenId, std::shared_ptr<IScreenProperties> properties = nullptr);
  template <std::derived_from<IScreenProperties> Props>
  void OpenWindow(const std::string& screenId, Props properties) {
    OpenWindow(screenId, std::make_shared<Props>(std::move(properties)));
  }
  template <std::derived_from<IScreenProperties> Props>
  void ShowPanel(const std::string& screenId, Props properties) {
    ShowPanel(screenId, std::make_shared<Props>(std::move(properties)));
  }
  /// Shows a window or panel that is already registered.
  void ShowScreen(const std::string& screenId);
  /// Shows the current window again, so that it refreshes.
  void OpenCurrentWindow();

  /// Closes a window, which must be the current one.
  void Close(const std::string& screenId);
  void CloseCurrentWindow();
  void HidePanel(const std::string& screenId);
  void HideAll(bool animate = true);
  void CloseAllWindows(bool animate = true);
  void HideAllPanels(bool animate = true);

  /// Null when there is none.
  WindowControllerBase* GetCurrentWindow() const;
  bool IsPanelOpen(const std::string& panelId) const;
  /// The window of that id, else the panel, else null.
  AUIScreenController* FindScreen(const std::string& screenId) const;
  bool IsScreenRegistered(const std::string& screenId) const { return FindScreen(screenId) != nullptr; }

  /// Hands a window or panel to its layer, and with it `screenObject`, if given, to be placed there.
  void RegisterScreen(const std::string& screenId, AUIScreenController& controller,
                      SceneObject* screenObject);
  void RegisterWindow(const std::string& screenId, WindowControllerBase& controller);
  void RegisterPanel(const std::string& screenId, PanelControllerBase& controller);
  void UnregisterWindow(const std::string& screenId);
  void UnregisterPanel(const std::string& screenId);

  /// The running panels are those that keep the home screen faded.
  void AddPanelRunning(const std::string& id) { runningPanels_.insert(id); }
  void RemovePanelRunning(const std::string& id) { runningPanels_.erase(id); }
  bool IsPanelRunning(const std::string& id) const { return runningPanels_.contains(id); }
  int GetPanelRunningCount() const { return static_cast<int>(runningPanels_.size()); }

 private:
  void OnCreate() override;
  void AutoRegisterScreen(const std::string& screenId);
  void SetInputBlocked(bool blocked);

  bool initializeOnAwake = true;

  Handle<PanelUILayer> panelLayer_;
  Handle<WindowUILayer> windowLayer_;
  std::set<std::string> runningPanels_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
