// Where a notice that lives with the run's managers lies in each scene.
#pragma once

#include "engine/scene/scene_object.h"

namespace mergehold {

/// No spot is free in every scene, so a child of `places` named after a scene gives the notice's rectangle
/// there, with its anchors at one point; other scenes keep the template's.
class ScenePlaces {
 public:
  /// Remembers the notice's own rectangle, and hides the places.
  void Take(SceneObject& notice, SceneObject& places);
  void MoveToTheScenesPlace() const;

 private:
  struct Place {
    Bounds anchors;
    Vec2 pivot;
    Vec3 position;
    Vec2 size;
  };

  Handle<SceneObject> notice_;
  Handle<SceneObject> places_;
  Place own_;
};

}  // namespace mergehold
