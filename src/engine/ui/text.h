// A label: UTF-8 text in an object's rectangle, on the canvas or in the world.
#pragma once

#include "engine/render/graphic.h"
#include "engine/ui/arranger.h"

namespace mergehold {

struct TextLayout;

/// What decides where the letters go. Lengths are local units.
struct TextFormat {
  float size = 36;
  /// Text that does not fit shrinks, down to this fraction of `size`; 1 never shrinks.
  float minScale = 0.4f;
  float lineSpacing = 1;
  bool heavy = false;
  bool wrap = true;
  /// Whether `<color=#rrggbb>` and `</color>` are tags or just text.
  bool richText = true;

  bool operator==(const TextFormat&) const = default;
};

/// A rectangle of no width or no height sets no limit that way. The text reads from left to right even when
/// the object is mirrored. Fonts are only opened once a label is drawn or measured.
class Text : public Graphic, public TextFormat {
 public:
  Text();
  ~Text() override;
  static void Describe(Fields<Text>& fields);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// The text without its tags.
  std::string PlainText() const;

  /// The room that the text takes at its full size when wrapped at `width` (0: not wrapped).
  Vec2 PreferredSize(float width = 0) const;
  /// The box around the lines as they are drawn, in local coordinates.
  Bounds TextBounds() const;
  /// The size at which it is drawn, after shrinking.
  float FittedSize() const;
  /// Whether it reaches out of its rectangle even at the smallest size.
  bool Overflows() const;
  /// Whether it has a character that no installed font can draw.
  bool HasMissingGlyph() const;

  void Draw(const Painter& painter) override;
  Bounds LocalBounds() const override;

  Alignment align;
  /// The width of the outline at the full size; it shrinks with the text, as the shadow's offset does.
  float outline = 0;
  Color outlineColor{0.141f, 0.102f, 0.227f};
  Vec2 shadow{0};
  Color shadowColor{0.141f, 0.102f, 0.227f};

 private:
  struct Cache;
  const TextLayout& Layout() const;

  std::string text;
  mutable std::unique_ptr<Cache> cache_;
  float drawnSize_ = 0;  ///< Pixels to an em when it was last drawn.
};

/// Sizes its object to the object's text, so that a layout can place what follows it.
class TextFitter : public Arranger {
 public:
  static void Describe(Fields<TextFitter>& fields);

  bool width = true;
  bool height = false;
  /// Wider text wraps or shrinks; 0 sets no limit.
  float maxWidth = 0;

 private:
  void Measure() override;

  std::string fittedText_;
  Vec2 fittedSize_{-1};
};

}  // namespace mergehold
