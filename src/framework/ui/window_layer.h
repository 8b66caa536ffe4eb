// The layer that decides which window is in front.
#pragma once

#include "framework/ui/ui_layer.h"
#include "framework/ui/window_controller.h"
#include "framework/ui/window_para_layer.h"

namespace mergehold::inline Talvor::inline UIFramework {

struct WindowHistoryEntry {
  Handle<IWindowController> screen;
  std::shared_ptr<IWindowProperties> properties;  ///< May be null.
};

/// Hiding the current window shows the first one of the queue, or else the one that was shown before it.
class WindowUILayer : public AUILayer<IWindowController> {
 public:
  static void Describe(Fields<WindowUILayer>& fields);

  /// Null when there is none.
  IWindowController* GetCurrentWindow() const { return current_.Get(); }
  bool IsScreenTransitionInProgress() const { return !transitioning_.empty(); }

  /// Forgets the history, but not the queue.
  void HideAll(bool animate) override;
  /// Popups go to the para layer.
  void ReparentScreen(AUIScreenController& screen, SceneObject& screenObject) override;

  /// A window begins to show or hide; the last such transition has ended.
  Signal<> RequestScreenBlock;
  Signal<> RequestScreenUnblock;

 private:
  void ShowScreen(IWindowController& window, std::shared_ptr<IScreenProperties> properties) override;
  void HideScreen(IWindowController& window) override;
  void OnScreenRegistered(IWindowController& window) override;
  void OnScreenUnregistered(IWindowController& window) override;

  bool ShouldEnqueue(const WindowHistoryEntry& entry) const;
  void DoShow(const WindowHistoryEntry& entry);
  void AddTransition(IWindowController& window);
  void RemoveTransition(IWindowController& window);

  Handle<WindowParaLayer> priorityParaLayer;

  Handle<IWindowController> current_;
  std::vector<WindowHistoryEntry> queue_;
  std::vector<WindowHistoryEntry> history_;  ///< The current window's entry is the last.
  std::vector<Handle<IWindowController>> transitioning_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
