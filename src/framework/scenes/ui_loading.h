// The loading screen, which boots the game and covers every scene switch.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Text;

/// The first one survives scene switches and loads the menu scene; a later one removes itself.
class UILoading : public Component, public SingleInstance<UILoading> {
 public:
  /// The bar's width at 0 %, and the width that 100 % adds to it.
  static constexpr float MIN_WIDTH = 125;
  static constexpr float MAX_WIDTH = 1690;

  static void Describe(Fields<UILoading>& fields);

  /// Replaces the load that is being shown, if there is one.
  void ShowLoading(std::string sceneName);

 private:
  void OnCreate() override;
  Routine Load(std::string sceneName);
  void ShowProgress(float percent);
  void ShowDone(bool isDone);

  Handle<Text> done;
  Handle<Text> loadResource;
  Handle<Text> loading;
  Handle<SceneObject> loadingBar;

  RunningRoutine load_;
};

namespace UtiliExtension {

/// Switches scene behind the loading screen, or at once when there is none.
void ShowLoading(const std::string& sceneName);

}  // namespace UtiliExtension
}  // namespace mergehold
