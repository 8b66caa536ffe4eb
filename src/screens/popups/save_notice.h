// The notice that stays on screen while the game cannot save.
#pragma once

#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "screens/popups/scene_places.h"

namespace mergehold {

class Text;

/// Shows `notice` for as long as what the player does fails to reach the disk: why, in the player's language,
/// and that the game keeps trying, so that the player frees the disk before quitting. It lives with the run's
/// managers, above every scene and dialog, at the place of `places` named after the scene, and takes no
/// clicks.
class UISaveNotice : public Component {
 public:
  static void Describe(Fields<UISaveNotice>& fields);

 private:
  void OnCreate() override;
  void Follow(SaveProblem problem);
  /// The language may change while the notice is up; the run's managers are not built again for it.
  void Localize();

  Handle<SceneObject> notice;
  Handle<SceneObject> places;
  /// The reason on a line of its own, in the colour of a warning, and the advice.
  Handle<Text> messageText;

  ScenePlaces places_;
  SaveProblem problem_ = SaveProblem::None;
};

}  // namespace mergehold
