// Turns the tree into graphics in drawing order, for the renderer and for the pointer alike.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphic.h"

namespace mergehold {

struct ShownGraphic {
  Graphic* graphic;
  Appearance appearance;
};

class Presenter {
 public:
  /// The enabled graphics that reach into the view, from back to front. Valid until the tree next changes.
  std::span<const ShownGraphic> Collect(const View& view);
  /// Replaces the contents of `list` with what the main camera sees.
  void Draw(DrawList& list);

  /// For `Component::Present`: the appearance of the object being visited, which its descendants inherit.
  Appearance appearance;
  /// For `Component::Present`: hides what lies outside a box of the world.
  void ClipTo(const Bounds& box) { appearance.clip = appearance.clip.Intersection(box); }
  /// For `Component::Present`: shows a graphic of the object being visited.
  void Add(Graphic& graphic) { added_.push_back(&graphic); }

 private:
  void Visit(const SceneObject& object);

  std::vector<Graphic*> added_;
  std::vector<ShownGraphic> inTreeOrder_, sorted_;
  std::vector<uint64_t> keys_;
};

}  // namespace mergehold
