/*
 * Lays out a label when it is first measured or drawn, keeps that layout, and draws it from atlas
 * glyphs in up to three layers. Layout() is the way to the cached result for the bounds, the
 * queries and Draw; PreferredSize makes a layout of its own, because it must ignore shrinking and
 * the current rectangle. Layouts are in ems, so each user multiplies by the em or the full size.
 * TextFitter feeds the preferred size back into the object.
 */
#include "engine/ui/text.h"

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"

namespace mergehold {
namespace {

/// The pixels to an em at which to draw glyphs. Text whose size is changing takes one of a few sizes, so that
/// a tween does not fill the atlas with glyphs that are shown once.
int RasterSize(float onScreen, bool steady) {
  constexpr float kSizesPerDoubling = 2;
  // Rounds a changing size up to the next step: 40 pixels has a log2 of 5.32, which goes up to
  // 5.5, and 2^5.5 gives 45.
  const float size =
      steady ? onScreen : std::exp2(std::ceil(std::log2(onScreen) * kSizesPerDoubling) / kSizesPerDoubling);
  return static_cast<int>(std::lround(std::min<float>(size, GlyphAtlas::kMaxSize)));
}

/// Draws one layer of a text: its shadow, its outline or its face.
struct TextPass {
  Vec2 offset;   ///< Ems.
  float stroke;  ///< Ems.
  Color color;
  bool takesTagColors;
};

}  // namespace

// A layout with the format and room it was made for. The text is not part of that key, so SetText
// must drop the cache itself.
struct Text::Cache {
  TextFormat format;
  Vec2 room;
  TextLayout layout;
};

// Defined here, where Cache is complete, as its unique_ptr needs for destroying it.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Fields<Text>& fields) {
  fields.Inherit<Graphic>();
  fields.Optional("text", &Text::text);
  fields.Optional("size", &Text::size);
  fields.Optional("minScale", &Text::minScale);
  fields.Optional("lineSpacing", &Text::lineSpacing);
  fields.Optional("heavy", &Text::heavy);
  fields.Optional("wrap", &Text::wrap);
  fields.Optional("richText", &Text::richText);
  fields.Optional("align", &Text::align);
  fields.Optional("outline", &Text::outline);
  fields.Optional("outlineColor", &Text::outlineColor);
  fields.Optional("shadow", &Text::shadow);
  fields.Optional("shadowColor", &Text::shadowColor);
}

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  cache_.reset();
}

std::string Text::PlainText() const {
  if (!richText) return text;
  std::string plain;
  for (const TextRun& run : SplitAtTags(text)) plain += run.text;
  return plain;
}

const TextLayout& Text::Layout() const {
  const TextFormat& format = *this;
  // A rectangle of no width gives a room of zero or less, which TextLayout takes as no limit.
  const Vec2 room = Object().Size() - Vec2(2 * outline, 0);
  if (!cache_ || cache_->format != format || cache_->room != room) {
    cache_ = std::make_unique<Cache>(Cache{format, room, TextLayout(text, format, room)});
  }
  return cache_->layout;
}

Vec2 Text::PreferredSize(float width) const {
  TextFormat unshrunk = *this;
  // At a scale of 1 the layout stops after its first try, so its em stays equal to `size`.
  unshrunk.minScale = 1;
  return TextLayout(text, unshrunk, {width - 2 * outline, 0}).extent * size + Vec2(2 * outline, 0);
}

Bounds Text::TextBounds() const {
  const Vec2 extent = Layout().extent * Layout().em, margin(outline, 0);
  const Bounds rect = Object().Rect();
  // The alignment shares out the free space: a width of 200, an outline of 5 and a text of 100
  // leave 90, and a point of 0.5 starts the text at 5 + 45 = 50. For text that is too large the
  // free space is negative, and it sticks out.
  const Vec2 corner = rect.min + margin + (rect.Size() - 2.0f * margin - extent) * align.point;
  return {corner, corner + extent};
}

float Text::FittedSize() const { return Layout().em; }

bool Text::Overflows() const { return Layout().overflows; }

bool Text::HasMissingGlyph() const {
  return std::ranges::any_of(Layout().letters, [](const auto& letter) { return letter.glyph.IsMissing(); });
}

Bounds Text::LocalBounds() const {
  // A generous guess, because the pointer asks too and must not cause any font work.
  const Bounds rect = Object().Rect();
  // There are never fewer bytes than letters, so they stand in for the length: "Play" at size 36
  // reaches 36 * 5 = 180.
  const float unlimited = size * (text.size() + 1);
  const Vec2 reach(rect.Size().x > 0 ? size / 4 : unlimited, rect.Size().y > 0 ? size / 4 : unlimited);
  return {rect.min - reach, rect.max + reach};
}

void Text::Draw(const Painter& painter) {
  if (text.empty()) return;
  const TextLayout& layout = Layout();
  const float onScreen = layout.em * Length(painter.toPixels.y);
  if (onScreen < 1) return;
  constexpr float kSameSize = 0.01f;
  const bool steady = drawnSize_ == 0 || std::abs(drawnSize_ - onScreen) < kSameSize;
  drawnSize_ = onScreen;
  const int rasterSize = RasterSize(onScreen, steady);

  Affine toPixels = painter.toPixels;
  if (Object().WorldScale().x < 0) {
    // Reflects x about the rectangle's middle, which undoes the mirroring and leaves the rectangle
    // in place.
    toPixels = toPixels * Affine::From({2 * Object().Rect().Centre().x, 0}, 0, {-1, 1});
  }
  const Bounds box = TextBounds();
  const Affine emsToPixels = toPixels * Affine::From({box.min.x, box.max.y}, 0, Vec2(layout.em));
  // Only level text of a steady size gets whole-pixel baselines; during a tween the rounding would
  // make lines jump.
  const bool snaps = steady && emsToPixels.x.y == 0;

  GlyphAtlas& atlas = Runtime::Get<GlyphAtlas>();
  const auto draw = [&](const TextPass& pass) {
    for (size_t row = 0; row < layout.lines.size(); ++row) {
      const TextLayout::Line& line = layout.lines[row];
      const float indent = (layout.extent.x - line.width) * align.point.x;
      for (size_t i = line.begin; i < line.end; ++i) {
        const TextLayout::Letter& letter = layout.letters[i];
        const GlyphAtlas::Entry shape = atlas.Find(letter.glyph, rasterSize, pass.stroke * rasterSize);
        if (!shape.texture) continue;
        const Vec2 pen(indent + letter.x - layout.letters[line.begin].x, -layout.Baseline(row));
        Affine at = emsToPixels;
        at.origin = emsToPixels * (pen + pass.offset);
        if (snaps) at.origin.y = std::round(at.origin.y);
        const Color ink = pass.takesTagColors && letter.color
                              ? letter.color->WithAlpha(letter.color->a * pass.color.a)
                              : pass.color;
        painter.list.Add(shape.texture, at, shape.area, shape.uv, Pack(ink));
      }
    }
  };

  // The layers below show through a fading face, so they fade faster than it does.
  const Color fade = Color().WithAlpha(painter.tint.a * painter.tint.a);
  // Divides by the full size, not the fitted one, so that both shrink with the text: an outline of
  // 4 at size 40 is 0.1 em, or 2 units once the em is 20.
  if (shadow != Vec2(0)) draw({shadow / size, outline / size, shadowColor * fade, false});
  if (outline > 0) draw({Vec2(0), outline / size, outlineColor * fade, false});
  draw({Vec2(0), 0, painter.tint, true});
}

void TextFitter::Describe(Fields<TextFitter>& fields) {
  fields.Optional("width", &TextFitter::width);
  fields.Optional("height", &TextFitter::height);
  fields.Optional("maxWidth", &TextFitter::maxWidth);
}

void TextFitter::Measure() {
  const Text& label = Object().Require<Text>();
  Vec2 size = Object().Size();
  if (label.GetText() == fittedText_ && size == fittedSize_) return;
  if (width) size.x = std::min(label.PreferredSize().x, maxWidth > 0 ? maxWidth : INFINITY);
  // Comes after the width, because the height depends on where lines wrap at that width.
  if (height) size.y = label.PreferredSize(size.x).y;
  Object().SetSize(size);
  fittedText_ = label.GetText();
  // Read back from the object, since the next call compares it with the object's size to see
  // whether anything else resized it.
  fittedSize_ = Object().Size();
}

}  // namespace mergehold
