// From a string to glyphs in lines: tags, wrapping and shrinking.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/fonts.h"
#include "engine/ui/text.h"

namespace mergehold {

/// A stretch of a text between tags.
struct TextRun {
  std::string_view text;
  std::optional<Color> color;
};

/// Colour tags nest. Anything that is not a well-formed colour tag is text.
std::vector<TextRun> SplitAtTags(std::string_view text);

/// Lengths are ems, unless they say otherwise.
struct TextLayout {
  struct Letter {
    char32_t character;
    Glyph glyph;
    std::optional<Color> color;
    float x;  ///< As if all were on one line.
  };

  struct Line {
    size_t begin, end;  ///< Letters.
    float width;
  };

  /// Fits `text` into `room`, in local units; 0 sets no limit that way.
  TextLayout(std::string_view text, const TextFormat& format, Vec2 room);

  /// How far a line's baseline lies below the top of the text.
  float Baseline(size_t line) const;

  std::vector<Letter> letters;
  std::vector<Line> lines;
  float em;  ///< In local units, after shrinking.
  Vec2 extent{0};
  bool overflows = false;

 private:
  void Shape(std::string_view text, const TextFormat& format);
  /// Answers whether every word stayed whole.
  bool BreakLines(float width);
  void AddLine(size_t begin, size_t end);
  float Width(size_t begin, size_t end) const;

  float lineHeight_;
};

}  // namespace mergehold
