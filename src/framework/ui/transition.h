// How a screen comes and goes.
#pragma once

#include "engine/scene/component.h"

namespace mergehold::inline Talvor::inline UIFramework {

/// Animates one screen at a time.
class ATransitionComponent : public Component {
 public:
  virtual void Animate(SceneObject& target, std::function<void()> callWhenFinished) = 0;
  /// Abandons the animation, if one is running, without its finish action, and puts the screen back at rest.
  virtual void Stop(SceneObject& target) = 0;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
