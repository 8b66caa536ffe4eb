// What the window layer and the panel layer share: screens by id.
#pragma once

#include "framework/ui/screen_controller.h"

namespace mergehold::inline Talvor::inline UIFramework {

/// A request that is refused is logged and changes nothing.
template <class Screen>
class AUILayer : public Component {
 public:
  void RegisterScreen(const std::string& id, Screen& screen) {
    if (Find(id))
      return Log::Error("[AUILayerController] Screen controller already registered for id: {}", id);
    screen.ScreenId = id;
    screens_[id] = &screen;
    screen.ScreenDestroyed.Connect(this, [this, id](AUIScreenController&) { UnregisterScreen(id); });
    OnScreenRegistered(screen);
  }

  void UnregisterScreen(const std::string& id) {
    Screen* screen = Find(id);
    if (!screen) return Log::Error("[AUILayerController] Screen controller not registered for id: {}", id);
    OnScreenUnregistered(*screen);
    screen->ScreenDestroyed.Disconnect(this);
    screens_.erase(id);
  }

  void ShowScreenById(const std::string& id, std::shared_ptr<IScreenProperties> properties = nullptr) {
    if (Screen* screen = Find(id)) return ShowScreen(*screen, std::move(properties));
    Log::Error("[AUILayerController] Screen ID {} not registered{}!", id, properties ? "" : " to this layer");
  }

  void HideScreenById(const std::string& id) {
    if (Screen* screen = Find(id)) return HideScreen(*screen);
    Log::Error("[AUILayerController] Could not hide Screen ID {} as it is not registered to this layer!", id);
  }

  /// Hides every registered screen, shown or not.
  virtual void HideAll(bool animate) {
    const auto atStart = screens_;
    for (const auto& [id, screen] : atStart) {
      if (screen) screen->Hide(animate);
    }
  }

  /// Null when the id is not registered.
  Screen* Find(const std::string& id) const {
    const auto screen = screens_.find(id);
    return screen == screens_.end() ? nullptr : screen->second.Get();
  }
  bool IsScreenRegistered(const std::string& id) const { return Find(id) != nullptr; }

  /// Moves a screen's object to its place in this layer.
  virtual void ReparentScreen(AUIScreenController& screen, SceneObject& screenObject) = 0;

 private:
  virtual void ShowScreen(Screen& screen, std::shared_ptr<IScreenProperties> properties) = 0;
  virtual void HideScreen(Screen& screen) = 0;
  virtual void OnScreenRegistered(Screen&) {}
  virtual void OnScreenUnregistered(Screen&) {}

  std::map<std::string, Handle<Screen>> screens_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
