/*
 * Brings a pooled object back to its first scale and rotation for a new use, and to its home
 * afterwards.
 */
#include "battle/pools/pooled.h"

namespace mergehold {

Pooled::Pooled(SceneObject& object)
    : home_(object.Parent()), scale_(object.Scale()), rotation_(object.Rotation()) {}

void Pooled::Take() {
  // An object may have been switched off without `Return`; ending the old use here keeps its
  // pending timer from freeing the new one.
  EndUse();
  Object().SetScale(scale_);
  Object().SetRotation(rotation_);
  Object().SetActive(true);
}

void Pooled::Return(float seconds) {
  if (seconds > 0) {
    mergehold::CallAfter(Use(), seconds, [this] { Return(); });
    return;
  }
  EndUse();
  Object().SetActive(false);
  if (Object().Parent() != home_.Get()) Object().SetParent(home_.Get());
}

}  // namespace mergehold
