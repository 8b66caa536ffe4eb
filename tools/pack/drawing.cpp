/*
 * Picks the size, scale, slice and part ids out of an SVG by searching its text, without an XML
 * parser. The constructor checks and stores them all, and Draw later works from those fields,
 * running rsvg-convert only when the cache has no picture for the same part and text.
 */
#include "drawing.h"

#include <cmath>
#include <optional>
#include <span>
#include <sstream>

#include <fmt/core.h>

#include "jobs.h"

namespace mergehold::pack {
namespace {

constexpr auto kNowhere = std::string_view::npos;

/// The opening tags of the elements of that name.
std::vector<std::string_view> Tags(std::string_view xml, const std::string& name) {
  std::vector<std::string_view> tags;
  for (size_t at = xml.find("<" + name); at != kNowhere; at = xml.find("<" + name, at + 1)) {
    tags.push_back(xml.substr(at, xml.find('>', at) - at));
  }
  return tags;
}

// A match counts only after white space, so that "width" is not found inside "stroke-width". The
// value ends at the same kind of quote that opened it.
std::optional<std::string> Attribute(std::string_view tag, const std::string& name) {
  for (size_t at = tag.find(name + "="); at != kNowhere; at = tag.find(name + "=", at + 1)) {
    const size_t quote = at + name.size() + 1;
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
    return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
  }
  return std::nullopt;
}

}  // namespace

// `svg` has been moved from by the time the text is read, so this reads the member `file`, which
// must stay declared before `text`.
Drawing::Drawing(fs::path svg) : file(std::move(svg)), text(ReadFile(file)) {
  const auto fail = [&](const std::string& problem) {
    throw std::runtime_error(file.string() + ": " + problem);
  };
  const std::vector<std::string_view> roots = Tags(text, "svg");
  if (roots.empty()) fail("there is no svg element");
  // A missing attribute leaves the default in place, while one with too few numbers fails.
  const auto read = [&](const std::string& name, std::span<float> numbers) {
    const auto value = Attribute(roots.front(), name);
    if (!value) return;
    std::istringstream words(*value);
    for (float& number : numbers) {
      if (!(words >> number)) fail(fmt::format("{} needs {} number(s)", name, numbers.size()));
    }
  };
  read("width", {&width, 1});
  read("height", {&height, 1});
  read("data-scale", {&scale, 1});
  read("data-slice", slice);
  // Width and height default to 0, so leaving either out also ends here.
  if (width <= 0 || height <= 0 || scale <= 0) fail("width, height and data-scale must be above 0");

  for (std::string_view group : Tags(text, "g")) {
    if (Attribute(group, "class") != "part") continue;
    parts.push_back(Attribute(group, "id").value_or(""));
    if (parts.back().empty()) fail("a part has no id");
  }
  if (parts.empty()) parts.emplace_back();
}

std::string Drawing::SpriteName(const std::string& part) const {
  return file.stem().string() + (part.empty() ? "" : "#" + part);
}

fs::path Drawing::Draw(const std::string& part, const Cache& cache) const {
  constexpr std::string_view kPicture = "drawn.png";
  // Never less than one pixel: 30 units at scale 1.5 give 45, and 0.2 units at scale 1 give 1
  // instead of 0.
  const auto pixels = [&](float units) { return std::to_string(std::max(1L, std::lround(units * scale))); };
  const auto draw = [&](const fs::path& folder) {
    const fs::path style = folder / "style.css";
    // Hides every part but the wanted one. For a whole drawing the style sheet is empty.
    WriteFile(style, part.empty() ? "" : fmt::format(".part:not([id=\"{}\"]) {{ display: none }}", part));
    RunProgram({"rsvg-convert", "--width", pixels(width), "--height", pixels(height), "--stylesheet", style,
                "--output", folder / kPicture, file});
  };
  // The key holds the whole text, and with it size and scale, but not the file's name, so
  // identical drawings share an entry.
  return cache.Entry(fmt::format("drawing {}\n{}", part, text), draw) / kPicture;
}

}  // namespace mergehold::pack
