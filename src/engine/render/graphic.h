// Components that draw, and those that decide how the objects below them are drawn.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace mergehold {

/// From back to front.
enum class SortingLayer { Backdrop, Ground, Actors, Effects, Interface, Overlay };

constexpr auto EnumNames(SortingLayer) {
  using enum SortingLayer;
  return std::to_array<EnumName>({{"Backdrop", Backdrop},
                                  {"Ground", Ground},
                                  {"Actors", Actors},
                                  {"Effects", Effects},
                                  {"Interface", Interface},
                                  {"Overlay", Overlay}});
}

/// What an object inherits from its ancestors.
struct Appearance {
  SortingLayer layer = SortingLayer::Actors;
  int order = 0;
  float alpha = 1;
  Bounds clip;  ///< In the world.
  bool takesPointer = true;
  float brightness = 1;
  /// A world point is drawn at `point * zoom + shift`, while the pointer still finds it where it is.
  float zoom = 1;
  Vec2 shift{0};
};

/// What a graphic draws with.
struct Painter {
  DrawList& list;
  Affine toPixels;  ///< From the object's local coordinates.
  Color tint;       ///< The graphic's colour with the inherited alpha.
};

class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& fields);

  void Present(Presenter& presenter) final;
  virtual void Draw(const Painter& painter) = 0;
  /// A box around all that it draws, in local coordinates. Out of view, the graphic is not drawn.
  virtual Bounds LocalBounds() const { return Object().Rect(); }

  Color color;
  /// Whether the object's rectangle catches the pointer.
  bool raycastTarget = false;
};

/// Gives its object and those below a place of their own in the drawing order. Within one place, objects
/// are drawn in tree order.
class SortingGroup : public Component {
 public:
  static void Describe(Fields<SortingGroup>& fields);
  void Present(Presenter& presenter) override;

  SortingLayer layer = SortingLayer::Actors;
  int order = 0;
};

}  // namespace mergehold
