// The layer that holds the popup windows, over a darkened background.
#pragma once

#include "engine/scene/component.h"

namespace mergehold::inline Talvor::inline UIFramework {

class WindowParaLayer : public Component {
 public:
  static void Describe(Fields<WindowParaLayer>& fields);

  void AddScreen(SceneObject& screenObject);
  /// Darkens all that is shown now, earlier popups included.
  void DarkenBG();
  /// Keeps the background only while a popup is active.
  void RefreshDarken();

 private:
  Handle<SceneObject> darkenBgObject;

  std::vector<Handle<SceneObject>> containedScreens_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
