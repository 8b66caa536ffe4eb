// A sprite or a plain colour in an object's rectangle, on the canvas or in the world.
#pragma once

#include "engine/render/graphic.h"

namespace mergehold {

enum class ImageMode {
  Stretch,  ///< Fills the rectangle. A sprite with slice borders keeps them unstretched.
  Fit,      ///< As large as fits inside, in the sprite's own proportions.
  Cover,    ///< Fills the rectangle in the sprite's own proportions, and crops the rest.
  Tile,     ///< Repeats from the top left.
};

constexpr auto EnumNames(ImageMode) {
  using enum ImageMode;
  return std::to_array<EnumName>({{"Stretch", Stretch}, {"Fit", Fit}, {"Cover", Cover}, {"Tile", Tile}});
}

class Image : public Graphic {
 public:
  static void Describe(Fields<Image>& fields);

  /// Gives the object the size of the sprite, times `spriteScale`.
  void SetNativeSize();
  void Draw(const Painter& painter) override;

  /// Null draws the plain colour.
  const Sprite* sprite = nullptr;
  /// Drawn in place of `sprite` while it is set. A button shows its disabled look this way.
  const Sprite* substitute = nullptr;
  ImageMode mode = ImageMode::Stretch;
  /// Local units for one unit of the drawing, in slice borders, tiles and the native size.
  float spriteScale = 1;
  /// How much is shown, from 0 to 1. It counts from the screen's left even when the object is mirrored.
  float fillAmount = 1;
  bool additive = false;

 private:
  /// An object that has no size of its own takes the sprite's.
  void OnCreate() override;
};

}  // namespace mergehold
