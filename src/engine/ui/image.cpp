/*
 * Turns an object's rectangle, a sprite and a fill amount into textured quads on the painter's
 * list. `Draw` works out the filled part of the rectangle and gives it to a short-lived `Stamp` as
 * the crop. Each of the stamp's modes comes down to calls of `Piece`, which cuts a quad to the
 * crop and finds the texture coordinates of what is left. A partly filled image is therefore cut
 * off rather than squeezed, except for a sliced one that still has room for both its ends.
 */
#include "engine/ui/image.h"

#include "engine/assets/asset_store.h"

namespace mergehold {
namespace {

/// Draws pieces of one sprite, cut down to the box that may be drawn in.
class Stamp {
 public:
  Stamp(const Painter& painter, const Sprite& sprite, const Bounds& crop, Blend blend)
      : painter_(painter), sprite_(sprite), crop_(crop), blend_(blend) {}

  void Whole(const Bounds& place) const { Piece(place, {Vec2(0), Vec2(1)}); }

  /// The borders shrink together when `place` is too small for them, so that corners keep their shape.
  void Sliced(const Bounds& place, float scale) const {
    const Vec2 low(sprite_.slice.left, sprite_.slice.bottom), high(sprite_.slice.right, sprite_.slice.top);
    // One scale serves both axes, so the tighter axis decides. With borders of 20 and 20 in a
    // place 30 wide, a scale of 1 drops to 0.75 and each border takes 15.
    for (int axis : {0, 1}) {
      if (const float borders = low[axis] + high[axis]; borders > 0) {
        scale = std::min(scale, place.Size()[axis] / borders);
      }
    }
    // Four lines on each axis bound three strips. A border of zero makes two lines coincide, and
    // `Piece` skips the empty strip.
    const Vec2 places[] = {place.min, place.min + low * scale, place.max - high * scale, place.max};
    const Vec2 parts[] = {Vec2(0), low / DrawnSize(), 1.0f - high / DrawnSize(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Piece({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
              {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
      }
    }
  }

  void Tiled(const Bounds& place, float scale) const {
    const Vec2 tile = DrawnSize() * scale;
    // A tile without size would never move the loops on.
    if (tile.x <= 0 || tile.y <= 0) return;
    // The last row and column may overhang `place`; the crop trims them. Tiles 40 wide in a width
    // of 100 start at 0, 40 and 80.
    for (float top = place.max.y; top > place.min.y; top -= tile.y) {
      for (float left = place.min.x; left < place.max.x; left += tile.x) {
        Whole({{left, top - tile.y}, {left + tile.x, top}});
      }
    }
  }

  /// In the sprite's proportions, about the middle of `place`.
  void Proportional(const Bounds& place, bool cover) const {
    // A 100 by 50 sprite in a 200 by 200 place has scales 2 and 4: fitting gives 200 by 100,
    // covering gives 400 by 200, of which the crop keeps the middle.
    const Vec2 scales = place.Size() / DrawnSize();
    const Vec2 half =
        DrawnSize() * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)) / 2.0f;
    Whole({place.Centre() - half, place.Centre() + half});
  }

 private:
  Vec2 DrawnSize() const { return sprite_.area.Size(); }

  /// `part` is in fractions of the sprite, y upward.
  void Piece(const Bounds& place, const Bounds& part) const {
    const Bounds shown = place.Intersection(crop_);
    // Past this test `place` has a size on both axes as well, so the division below cannot be by
    // zero.
    if (shown.Size().x <= 0 || shown.Size().y <= 0) return;
    // `part` counts upward and the texture downward, hence the flip of y. If the crop ends a whole
    // sprite at 60 of 100 units, the right edge reads the texture at 0.6 of the sprite's width.
    const auto uv = [&](Vec2 point) {
      const Vec2 fraction = part.min + (point - place.min) / place.Size() * part.Size();
      return sprite_.uv.min + Vec2(fraction.x, 1 - fraction.y) * sprite_.uv.Size();
    };
    painter_.list.Add(sprite_.texture, painter_.toPixels, shown, {uv(shown.min), uv(shown.max)},
                      Pack(painter_.tint), blend_);
  }

  const Painter& painter_;
  const Sprite& sprite_;
  Bounds crop_;
  Blend blend_;
};

bool IsSliced(const Sprite& sprite) {
  return sprite.slice.left + sprite.slice.top + sprite.slice.right + sprite.slice.bottom > 0;
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Inherit<Graphic>();
  fields.Optional("sprite", &Image::sprite);
  fields.Optional("mode", &Image::mode);
  fields.Optional("spriteScale", &Image::spriteScale);
  fields.Optional("fillAmount", &Image::fillAmount);
  fields.Optional("additive", &Image::additive);
}

void Image::OnCreate() {
  // An object whose anchors span its parent gets its size from there, so a zero size alone is not
  // enough.
  if (Object().Size() == Vec2(0) && Object().Anchors().Size() == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() {
  if (sprite) Object().SetSize(sprite->area.Size() * spriteScale);
}

void Image::Draw(const Painter& painter) {
  const Bounds rect = Object().Rect();
  // Written as a negation so that a NaN fill amount draws nothing too.
  if (!(fillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  Bounds filled = rect;
  if (fillAmount < 1) {
    const float empty = rect.Size().x * (1 - fillAmount);
    // A mirrored object has its local right on the screen's left, so the empty part comes off the
    // other end. At 0.25 of a width of 200, 150 units go.
    Object().WorldScale().x < 0 ? filled.min.x += empty : filled.max.x -= empty;
  }

  const Blend blend = additive ? Blend::Additive : Blend::Alpha;
  const Sprite* shown = substitute ? substitute : sprite;
  if (!shown) return painter.list.Add(nullptr, painter.toPixels, filled, {}, Pack(painter.tint), blend);

  const Stamp stamp(painter, *shown, filled, blend);
  if (mode == ImageMode::Tile) {
    stamp.Tiled(rect, spriteScale);
  } else if (mode != ImageMode::Stretch) {
    stamp.Proportional(rect, mode == ImageMode::Cover);
  } else if (IsSliced(*shown)) {
    // A bar keeps its rounded end while there is room for it, and is cut off when it is shorter.
    const bool hasRoom = filled.Size().x >= (shown->slice.left + shown->slice.right) * spriteScale;
    // With end borders of 10 each at scale 1 and a rectangle 100 wide, a fill of 0.5 lays out a
    // complete bar 50 wide. A fill of 0.1 leaves 10, less than the 20 needed, so the full bar is
    // laid out and the crop shows 10 units of it.
    stamp.Sliced(hasRoom ? filled : rect, spriteScale);
  } else {
    stamp.Whole(rect);
  }
}

}  // namespace mergehold
