// What is on the screen and where, as the pointer and a reader find it. Points are window pixels.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace mergehold {

class SceneObject;
class Text;

/// The object of the frontmost graphic that catches the pointer there, or null.
SceneObject* HitTest(Vec2 pixel);

/// A point at which the pointer reaches `object` or one of its descendants: the middle of its rectangle if
/// that serves. None when it is hidden or wholly covered.
std::optional<Vec2> FindPointOn(const SceneObject& object);

/// The objects that a click can reach now, from back to front. Buttons that are not interactable are left
/// out.
std::vector<SceneObject*> ClickableObjects();
/// The objects with a drag handler that the pointer can reach now, from back to front.
std::vector<SceneObject*> DraggableObjects();

/// The labels that are in view and neither empty nor transparent, from back to front, covered or not.
std::vector<Text*> VisibleLabels();

}  // namespace mergehold
