// The notice that stays on screen while the game cannot save.
#pragma once

#include "engine/platform/preferences.h"
#include "engine/scene/component.h"

namespace mergehold {

class Text;

/// Shows `notice` for as long as what the player does fails to reach the disk: why, in the player's language,
/// and that the game keeps trying, so that the player frees the disk before quitting. It lives with the run's
/// managers, above every scene, and takes no clicks.
///
/// No spot is free in every scene, so a child of `places` named after a scene gives the notice's rectangle
/// there, with its anchors at one point; other scenes keep the template's.
class UISaveNotice : public Component {
 public:
  static void Describe(Fields<UISaveNotice>& fields);

 private:
  struct Place {
    Bounds anchors;
    Vec2 pivot;
    Vec3 position;
    Vec2 size;
  };

  void OnCreate() override;
  void Follow(SaveProblem problem);
  /// The language may change while the notice is up; the run's managers are not built again for it.
  void Localize();
  void MoveToTheScenesPlace();

  Handle<SceneObject> notice;
  Handle<SceneObject> places;
  Handle<Text> reasonText;
  Handle<Text> adviceText;

  Place ownPlace_;
  SaveProblem problem_ = SaveProblem::None;
};

}  // namespace mergehold
