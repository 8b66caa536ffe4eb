// The installed fonts: fontconfig finds them and FreeType draws them.
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/platform/owned.h"
#include "engine/ui/fonts.h"

namespace mergehold {
namespace {

// fontconfig reads this as a list of families in order of preference, so a later one can serve the
// characters that the earlier ones lack.
constexpr const char* kFamilies = "Lato,WenQuanYi Micro Hei,sans-serif";
/// FreeType measures in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// How much a face with no bold cut is thickened, in ems, to sit well beside the bold one.
constexpr float kThickening = 0.022f;

// A glyph carries the number of its face, an index into `faces_`, so faces are only added and
// never removed or reordered. Advances and kerning are in ems, whatever the size of the text;
// pixels come in only when a glyph is rasterized.
class SystemFonts : public Fonts {
 public:
  SystemFonts() : config_(FcInitLoadConfigAndFonts()) {
    FT_Library library = nullptr;
    if (!config_ || FT_Init_FreeType(&library) != 0) throw std::runtime_error("the fonts cannot be read");
    library_.reset(library);
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) throw std::runtime_error("the fonts cannot be read");
    stroker_.reset(stroker);
    // This also opens face 0, which `Find` needs to fall back on for a character that no font has.
    if (!Search(U'?', false)) throw std::runtime_error("no font is installed");
  }

  Glyph Find(char32_t character, bool heavy) override {
    const auto [entry, isNew] = weights_[heavy].glyphs.try_emplace(character);
    // A miss is stored as well, as glyph 0 of face 0, so that the fonts are not searched for it
    // again.
    if (isNew) entry->second = Search(character, heavy).value_or(GlyphOf(0, 0));
    return entry->second;
  }

  float Kerning(const Glyph& first, const Glyph& second) override {
    // A glyph's index has a meaning only within its own face.
    if (first.face != second.face) return 0;
    FT_Face face = faces_[first.face].face.get();
    FT_Vector kerning{};
    // Unscaled kerning is in font units and ignores the size last set on the face: -50 at 1000
    // units per em gives -0.05.
    FT_Get_Kerning(face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
  }

  GlyphBitmap Rasterize(const Glyph& glyph, int size, float stroke) override {
    FT_Face face = faces_[glyph.face].face.get();
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
      return {};
    }
    if (faces_[glyph.face].thin) {
      // For a size of 32 this is 0.022 * 32 * 64 = 45.056, rounded to 45, or about 0.7 of a pixel.
      const FT_Pos extra = std::lround(kThickening * size * kSubpixels);
      FT_Outline_Embolden(&face->glyph->outline, extra);
      // Emboldening grows the outline to the right and upwards; moving it back by half keeps it
      // centred on its old place.
      FT_Outline_Translate(&face->glyph->outline, -extra / 2, -extra / 2);
    }
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (stroke > 0) {
      FT_Stroker_Set(stroker_.get(), std::lround(stroke * kSubpixels), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // The outer border replaces `shape`: the whole glyph grown by `stroke` pixels, not a hollow
      // ring.
      FT_Glyph_StrokeBorder(&shape, stroker_.get(), /*inside=*/false, /*destroy=*/true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // The conversion replaces `shape` only when it succeeds, so ownership is taken after it, of
    // whichever glyph is left.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(shape);
    return drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
  }

 private:
  struct Face {
    std::string file;
    int indexInFile;
    bool thin;
    Owned<FT_FaceRec, FT_Done_Face> face;
  };

  struct Weight {
    Owned<FcFontSet, FcFontSetDestroy> bestFirst;
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  static GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& source = drawn.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), drawn.left, drawn.top};
    for (int y = 0; y < bitmap.height; ++y) {
      // The pitch is the distance between rows in bytes and may exceed the width; the copy is
      // packed without padding.
      const uint8_t* row = source.buffer + y * source.pitch;
      bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
  }

  const FcFontSet* Candidates(bool heavy) {
    auto& fonts = weights_[heavy].bestFirst;
    if (!fonts) {
      const Owned<FcPattern, FcPatternDestroy> wanted(
          FcNameParse(reinterpret_cast<const FcChar8*>(kFamilies)));
      FcPatternAddInteger(wanted.get(), FC_WEIGHT, heavy ? FC_WEIGHT_BLACK : FC_WEIGHT_BOLD);
      // Both substitutions must come before the sort, which expects a pattern completed by the
      // user's rules and the defaults.
      FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
      FcDefaultSubstitute(wanted.get());
      FcResult result;
      // Untrimmed, the list keeps fonts that add no characters of their own, which are needed when
      // `Open` refuses an earlier one.
      fonts.reset(FcFontSort(config_.get(), wanted.get(), /*trim=*/FcFalse, nullptr, &result));
    }
    return fonts.get();
  }

  std::optional<Glyph> Search(char32_t character, bool heavy) {
    const FcFontSet* fonts = Candidates(heavy);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      FcCharSet* characters = nullptr;
      FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters);
      if (!characters || !FcCharSetHasChar(characters, character)) continue;
      if (const std::optional<uint8_t> face = Open(*fonts->fonts[i])) {
        return GlyphOf(*face, FT_Get_Char_Index(faces_[*face].face.get(), character));
      }
    }
    return std::nullopt;
  }

  /// None for a font that cannot be read or has no outlines.
  std::optional<uint8_t> Open(const FcPattern& font) {
    FcChar8* name = nullptr;
    // A font that states no weight counts as bold, and so is not thickened.
    int indexInFile = 0, weight = FC_WEIGHT_BOLD;
    if (FcPatternGetString(&font, FC_FILE, 0, &name) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(&font, FC_INDEX, 0, &indexInFile);
    FcPatternGetInteger(&font, FC_WEIGHT, 0, &weight);
    const char* file = reinterpret_cast<const char*>(name);
    // Both weights share the faces, so a font that serves both is opened once.
    for (size_t i = 0; i < faces_.size(); ++i) {
      if (faces_[i].file == file && faces_[i].indexInFile == indexInFile) return i;
    }
    FT_Face opened = nullptr;
    if (FT_New_Face(library_.get(), file, indexInFile, &opened) != 0) return std::nullopt;
    Owned<FT_FaceRec, FT_Done_Face> face(opened);
    // Face numbers must fit in a byte: with 255 faces open the next becomes number 255, and after
    // that each new one is refused.
    if (!FT_IS_SCALABLE(opened) || faces_.size() > std::numeric_limits<uint8_t>::max()) return std::nullopt;
    faces_.push_back({file, indexInFile, weight < FC_WEIGHT_DEMIBOLD, std::move(face)});
    return faces_.size() - 1;
  }

  Glyph GlyphOf(uint8_t faceNumber, FT_UInt index) const {
    FT_Face face = faces_[faceNumber].face.get();
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {faceNumber, static_cast<uint16_t>(index), static_cast<float>(advance) / face->units_per_EM};
  }

  Owned<FcConfig, FcConfigDestroy> config_;
  // Members are destroyed from the last to the first, so the faces and the stroker go before the
  // library that made them.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker_;
  std::vector<Face> faces_;
  std::array<Weight, 2> weights_;  ///< Bold, then heavy.
};

}  // namespace

std::shared_ptr<Fonts> OpenSystemFonts() { return std::make_shared<SystemFonts>(); }

}  // namespace mergehold
