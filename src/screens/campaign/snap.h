// The pickers' carousel: a row that the player drags, and that eases its nearest item to the centre.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

/// Sits beside the `ScrollView` that moves the row. At x = 0, the content has its first item at the centre.
class Snap : public Component {
 public:
  static void Describe(Fields<Snap>& fields);

  /// Appends an item, unless the carousel has it already.
  void AddRectTransform(SceneObject& item);
  /// Starts at the end of the frame, on the position of the next stage's map, and from then on runs
  /// `callback` every frame. With fewer than two items it never starts.
  void SetupSnap(std::function<void()> callback);
  /// The item nearest the centre.
  int GetIndex() const { return minIndex_; }

 private:
  void OnUpdate() override;
  void OnDisable() override { snapping_ = false; }
  Routine StartOnceLaidOut();
  void FindNearest();
  void MoveContentTo(float x);
  float RestingX() const { return -bttnDistance * static_cast<float>(minIndex_); }

  Handle<SceneObject> scrollContent;
  Handle<SceneObject> center;
  float bttnDistance = 0;  ///< From one item to the next, in the content's units.
  bool scaleSnap = false;
  float scaleSubElement = 0.75f;  ///< The smallest scale.

  std::vector<Handle<SceneObject>> items_;
  std::function<void()> callback_;
  float maxDistance_ = 0;  ///< From one item to the next, in whole world units.
  int minIndex_ = 0;
  bool snapping_ = false;
};

}  // namespace mergehold
