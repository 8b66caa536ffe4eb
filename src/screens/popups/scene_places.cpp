/*
 * Gives the notice the rectangle of the child named after the active scene, or else its own, which
 * is remembered at the start.
 */
#include "screens/popups/scene_places.h"

#include "engine/assets/scenes.h"

namespace mergehold {

void ScenePlaces::Take(SceneObject& notice, SceneObject& places) {
  notice_ = &notice;
  places_ = &places;
  // Read before any move, because moving overwrites the notice's rectangle.
  own_ = {notice.Anchors(), notice.Pivot(), notice.LocalPosition(), notice.Size()};
  places.SetActive(false);
}

void ScenePlaces::MoveToTheScenesPlace() const {
  // Starting from the notice's own rectangle undoes the previous scene's place.
  Place place = own_;
  const std::string& scene = Scenes::Current().ActiveName();
  if (const SceneObject* own = scene.empty() ? nullptr : places_->Find(scene)) {
    place = {own->Anchors(), own->Pivot(), own->LocalPosition(), own->Size()};
  }
  notice_->SetAnchors(place.anchors);
  notice_->SetPivot(place.pivot);
  notice_->SetLocalPosition(place.position);
  notice_->SetSizeOffset(place.size);
}

}  // namespace mergehold
