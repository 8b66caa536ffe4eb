// The typefaces, as the text code needs them from the platform.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mergehold {

/// One character's shape in one face.
struct Glyph {
  uint8_t face = 0;
  uint16_t index = 0;
  float advance = 0;  ///< In ems.

  /// A missing glyph is drawn as the face's empty box.
  bool IsMissing() const { return index == 0; }
};

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  ///< From the pen on the baseline to the top left pixel, y upward.
  std::vector<uint8_t> coverage;
};

class Fonts {
 public:
  virtual ~Fonts() = default;
  /// The run's fonts: the system's, opened on first use, unless others were provided.
  static Fonts& Current();

  /// From the game's own face if it has the character, else from the best one that does.
  virtual Glyph Find(char32_t character, bool heavy) = 0;
  /// In ems.
  virtual float Kerning(const Glyph& first, const Glyph& second) = 0;
  /// The shape at an em of `size` pixels, grown by `stroke` pixels all round.
  virtual GlyphBitmap Rasterize(const Glyph& glyph, int size, float stroke) = 0;
};

/// Defined by the platform. Throws `std::runtime_error` when no font is installed.
std::shared_ptr<Fonts> OpenSystemFonts();

}  // namespace mergehold
