#include "engine/platform/renderer.h"

#include <cfloat>
#include <optional>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/platform/sdl_check.h"
#include "engine/platform/texture_cache.h"
#include "engine/render/presenter.h"

namespace mergehold {
namespace {

constexpr PackedColor kBackground = {0x15, 0x12, 0x2b, 0xff};
constexpr int kCornersOfTriangles[] = {0, 1, 2, 0, 2, 3};
/// Linear filtering skips texels, and so shimmers, from two texels a pixel. A smaller level takes over just
/// before that.
constexpr float kMaxTexelsPerPixel = 1.9f;
size_t LevelOf(const Quad& quad, const Texture& texture) {
  const size_t levelCount = TextureCache::LevelCount(texture);
  const Vec2 texels = (quad[2].uv - quad[0].uv) * Vec2(texture.width, texture.height);
  const float across = std::abs(texels.x) / Length(quad[1].position - quad[0].position);
  const float along = std::abs(texels.y) / Length(quad[3].position - quad[0].position);
  // A slice that is squeezed one way must not blur the other way by more than one level.
  float density =
      std::min(std::max(across, along), 2 * std::max(std::min(across, along), kMaxTexelsPerPixel));
  size_t level = 0;
  for (; density > kMaxTexelsPerPixel && level + 1 < levelCount; density /= 2) ++level;
  return level;
}

/// SDL's software renderer maps texels in 32-bit integers: a triangle's area, in quarter pixels, times the
/// largest texel coordinate must stay below 2^31, or it reads far outside the texture. Its fixed-point
/// corners must also stay near the window. Half of that bound leaves room for its rounding.
constexpr double kSoftwareBound = 1 << 30;
constexpr double kLongestSoftwarePiece = 2048;
/// Beyond this a quad's corners are too far out for a float to place its pieces to the pixel anyway.
constexpr double kMostPiecesAcross = 1 << 20;
/// Less than this from upright, in pixels, is upright.
constexpr float kUprightTolerance = 1.0f / 256;

Bounds BoundsOf(const Quad& quad) {
  Bounds box{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad)
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  return box;
}

/// How many pieces a side of `quad` is cut into, so that each keeps within the software renderer's bounds.
int PiecesAcross(const Quad& quad, int texels) {
  const Vec2 across = quad[1].position - quad[0].position, along = quad[3].position - quad[0].position;
  const double quarterPixels = 4.0 * std::abs(double(across.x) * along.y - double(across.y) * along.x);
  const double byArea = std::sqrt(quarterPixels * texels / kSoftwareBound);
  const double byLength = std::max(Length(across), Length(along)) / kLongestSoftwarePiece;
  return static_cast<int>(std::clamp(std::ceil(std::max(byArea, byLength)), 1.0, kMostPiecesAcross));
}

/// SDL's software renderer takes two triangles that make an exactly upright rectangle, and share its top
/// left and bottom right corners, for a copy of the texture. A copy can mirror its texture but not turn it,
/// so a quarter-turned quad must share its other two corners. Upright quads are drawn as copies here: several
/// times faster than triangles, which take the nearest texel, and filtered as OpenGL filters them.
enum class Shape { Slanted, Upright, QuarterTurned };

Shape ShapeOf(const Quad& quad) {
  const auto level = [](float a, float b) { return std::abs(a - b) < kUprightTolerance; };
  const Vec2 across = quad[1].position - quad[0].position, along = quad[3].position - quad[0].position;
  if (level(across.y, 0) && level(along.x, 0)) return Shape::Upright;
  if (level(across.x, 0) && level(along.y, 0)) return Shape::QuarterTurned;
  return Shape::Slanted;
}

/// Whether the first and third corners of a rectangle are its top left and bottom right, or the other way.
bool SharesFallingDiagonal(const Quad& quad) {
  const Vec2 diagonal = quad[2].position - quad[0].position;
  return (diagonal.x > 0) == (diagonal.y > 0);
}

/// The quad starting from its next corner, which cuts it along its other diagonal.
Quad Turned(const Quad& quad) { return {quad[1], quad[2], quad[3], quad[0]}; }

/// An upright quad as SDL's software renderer copies it, in whole pixels and whole texels.
struct Copy {
  SDL_Rect source, target;
  int flip;  ///< SDL_RendererFlip
  PackedColor color;
  size_t after;  ///< Drawn after that many pieces.
};

/// SDL's software renderer scales a copy that crosses the window's edge whole into a picture of its own, and
/// then draws the part of that in the clip, which is exact. Inside the window it scales only the part in the
/// clip, from texels rounded to whole ones.
constexpr double kMostScaledPixels = 4096.0 * 4096;

/// A quad's extent along one axis of the window, and that of its texels.
struct Extent {
  double from, to, texelFrom, texelTo;
};

/// Along one axis: the texels that `[start, end)` of `extent` shows, rounded to whole ones. None where the
/// rounding moves them by more than a pixel, or where less than a texel is shown.
std::optional<std::pair<int, int>> TexelsOf(const Extent& extent, double start, double end, bool& flipped) {
  const double texelsPerPixel = (extent.texelTo - extent.texelFrom) / (extent.to - extent.from);
  double first = extent.texelFrom + (start - extent.from) * texelsPerPixel,
         last = extent.texelFrom + (end - extent.from) * texelsPerPixel;
  flipped = first > last;
  if (flipped) std::swap(first, last);
  const double roundedFirst = std::round(first), roundedLast = std::round(last);
  const double moved = std::max(std::abs(roundedFirst - first), std::abs(roundedLast - last));
  if (moved > std::abs(texelsPerPixel) || roundedLast <= roundedFirst) return std::nullopt;
  return std::pair{static_cast<int>(roundedFirst), static_cast<int>(roundedLast - roundedFirst)};
}

/// A copy that draws what the upright `quad` draws within `clip`, to the pixel; none where rounding to whole
/// texels would move the picture by more than that. `texels` is the texture's size, zero for none.
std::optional<Copy> CopyOf(const Quad& quad, const Bounds& clip, const Bounds& window, Vec2 texels) {
  std::array<Extent, 2> extents;
  for (const int axis : {0, 1}) {
    const int far = axis == 0 ? 1 : 3;
    Extent& extent = extents[axis];
    extent = {quad[0].position[axis], quad[far].position[axis], quad[0].uv[axis] * texels[axis],
              quad[far].uv[axis] * texels[axis]};
    if (extent.from > extent.to)
      std::swap(extent.from, extent.to), std::swap(extent.texelFrom, extent.texelTo);
  }
  // Pixels whose centres the quad covers: [start, end) along each axis.
  const auto spans = [&](const Bounds& box) {
    std::array<std::pair<double, double>, 2> result;
    for (const int axis : {0, 1}) {
      result[axis] = {std::round(std::max<double>(extents[axis].from, box.min[axis])),
                      std::round(std::min<double>(extents[axis].to, box.max[axis]))};
    }
    return result;
  };
  const auto whole = spans({Vec2(-FLT_MAX), Vec2(FLT_MAX)}), clipped = spans(clip);
  const auto within = [](const auto& inner, const Bounds& box) {
    return inner[0].first >= std::round(box.min.x) && inner[0].second <= std::round(box.max.x) &&
           inner[1].first >= std::round(box.min.y) && inner[1].second <= std::round(box.max.y);
  };
  const double wholeArea = (whole[0].second - whole[0].first) * (whole[1].second - whole[1].first);
  const auto copyOf = [&](const auto& target) -> std::optional<Copy> {
    if (target[0].second <= target[0].first || target[1].second <= target[1].first) return std::nullopt;
    Copy copy{.source = {},
              .target = {static_cast<int>(target[0].first), static_cast<int>(target[1].first),
                         static_cast<int>(target[0].second - target[0].first),
                         static_cast<int>(target[1].second - target[1].first)},
              .flip = SDL_FLIP_NONE,
              .color = quad[0].color};
    if (texels.x == 0) return copy;
    bool flippedAcross = false, flippedAlong = false;
    const auto across = TexelsOf(extents[0], target[0].first, target[0].second, flippedAcross);
    const auto along = TexelsOf(extents[1], target[1].first, target[1].second, flippedAlong);
    if (!across || !along) return std::nullopt;
    copy.source = {across->first, along->first, across->second, along->second};
    copy.flip = (flippedAcross ? SDL_FLIP_HORIZONTAL : 0) | (flippedAlong ? SDL_FLIP_VERTICAL : 0);
    return copy;
  };
  if (within(whole, clip)) return copyOf(whole);
  if (auto copy = copyOf(clipped)) return copy;
  if (!within(whole, window) && wholeArea <= kMostScaledPixels) return copyOf(whole);
  return std::nullopt;
}

/// The part of [0, 1] along which the lines at `u` of the parallelogram `origin + u * across + v * along`
/// may reach `box`.
std::pair<double, double> ReachOnAxis(glm::dvec2 origin, glm::dvec2 across, glm::dvec2 along,
                                      const Bounds& box, bool first) {
  const double determinant = across.x * along.y - across.y * along.x;
  double low = 1, high = 0;
  for (const Vec2 corner : {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}) {
    const glm::dvec2 offset = glm::dvec2(corner) - origin;
    const double at = first ? (offset.x * along.y - offset.y * along.x) / determinant
                            : (across.x * offset.y - across.y * offset.x) / determinant;
    low = std::min(low, at), high = std::max(high, at);
  }
  return {std::max(low, 0.0), std::min(high, 1.0)};
}

/// Appends to `pieces` and `copies` what of `quads` the software renderer can draw whole: the parts that
/// may reach the clip, cut small enough, each in the order that draws it right; and upright quads as copies.
/// Each quad is a parallelogram of one colour, so its pieces are exact. `texels` is the texture's size.
void CutForSoftware(std::span<const Quad> quads, const Bounds& clip, const Bounds& window, Vec2 texels,
                    std::vector<Quad>& pieces, std::vector<Copy>& copies) {
  const auto reaches = [&](const Quad& quad) { return BoundsOf(quad).Overlaps(clip); };
  for (const Quad& quad : quads) {
    if (!reaches(quad)) continue;
    const Shape shape = ShapeOf(quad);
    if (shape == Shape::Upright) {
      if (std::optional<Copy> copy = CopyOf(quad, clip, window, texels)) {
        copy->after = pieces.size();
        copies.push_back(*copy);
        continue;
      }
    }
    const auto add = [&](const Quad& piece) {
      if (!reaches(piece)) return;
      pieces.push_back(shape != Shape::Slanted && SharesFallingDiagonal(piece) ? Turned(piece) : piece);
    };
    const int count = PiecesAcross(quad, static_cast<int>(std::max(texels.x, texels.y)));
    if (count == 1) {
      add(quad);
      continue;
    }
    const glm::dvec2 origin = quad[0].position, across = glm::dvec2(quad[1].position) - origin,
                     along = glm::dvec2(quad[3].position) - origin;
    if (across.x * along.y - across.y * along.x == 0) continue;  // Nothing to see.
    // Only the rows and columns that may reach the clip.
    const auto range = [&](bool first) {
      const auto [low, high] = ReachOnAxis(origin, across, along, clip, first);
      return std::pair{static_cast<int>(std::max(std::floor(low * count), 0.0)),
                       static_cast<int>(std::min(std::ceil(high * count), double(count)))};
    };
    const auto [firstColumn, endColumn] = range(true);
    const auto [firstRow, endRow] = range(false);
    const glm::dvec2 uvOrigin = quad[0].uv, uvSpan = glm::dvec2(quad[2].uv) - uvOrigin;
    const auto at = [&](int i, int j) {
      const double u = double(i) / count, v = double(j) / count;
      return Vertex{Vec2(origin + across * u + along * v), quad[0].color,
                    Vec2(uvOrigin + uvSpan * glm::dvec2(u, v))};
    };
    for (int j = firstRow; j < endRow; ++j) {
      for (int i = firstColumn; i < endColumn; ++i)
        add({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Rect ToRect(const Bounds& box) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  const int left = pixel(box.min.x), top = pixel(box.min.y);
  return {left, top, pixel(box.max.x) - left, pixel(box.max.y) - top};
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool waitForDisplay) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  CheckSdl(renderer, "cannot draw into the window");
  return renderer;
}

}  // namespace

class Renderer::State {
 public:
  State(SDL_Window* window, bool waitForDisplay)
      : renderer(CreateRenderer(window, waitForDisplay)),
        textures(renderer.get(), IsSoftware(renderer.get())),
        software_(IsSoftware(renderer.get())) {}

  void DrawScene() {
    Runtime::Get<Presenter>().Draw(list_);
    textures.Sweep();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    window_ = {Vec2(0), Vec2(width, height)};
    const auto [red, green, blue, alpha] = kBackground;
    SDL_SetRenderDrawColor(renderer.get(), red, green, blue, alpha);
    SDL_RenderClear(renderer.get());
    for (const Batch& batch : list_.Batches()) DrawBatch(batch);
  }

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  TextureCache textures;

 private:
  void DrawBatch(const Batch& batch) {
    const SDL_Rect clip = ToRect(batch.clip);
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer.get(), &clip);
    const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    std::span<const Quad> quads = list_.Quads().subspan(batch.firstQuad, batch.quadCount);
    if (!batch.texture) {
      SDL_SetRenderDrawBlendMode(renderer.get(), blend);
      DrawQuads({nullptr, nullptr}, blend, batch.clip, quads);
      return;
    }
    const auto levelOf = [&](const Quad& quad) { return LevelOf(quad, *batch.texture); };
    while (!quads.empty()) {
      const size_t level = levelOf(quads.front());
      size_t count = 1;
      while (count < quads.size() && levelOf(quads[count]) == level) ++count;
      if (const TextureCache::Level texture = textures.Get(*batch.texture, level); texture.copy) {
        SDL_SetTextureBlendMode(texture.copy, blend);
        DrawQuads(texture, blend, batch.clip, quads.first(count));
      }
      quads = quads.subspan(count);
    }
  }

  void DrawQuads(const TextureCache::Level& level, SDL_BlendMode blend, const Bounds& clip,
                 std::span<const Quad> quads) {
    SDL_Texture* texture = level.copy;
    if (!software_) return DrawTriangles(texture, quads);
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    pieces_.clear();
    copies_.clear();
    CutForSoftware(quads, clip.Intersection(window_), window_, Vec2(width, height), pieces_, copies_);
    size_t drawn = 0;
    for (const Copy& copy : copies_) {
      DrawTriangles(texture, std::span<const Quad>(pieces_).subspan(drawn, copy.after - drawn));
      drawn = copy.after;
      DrawCopy(level, blend, copy);
    }
    DrawTriangles(texture, std::span<const Quad>(pieces_).subspan(drawn));
    if (texture && !copies_.empty()) {
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
  }

  /// Blends only what is not opaque: a copy without blending is several times faster, but not when mirrored.
  void DrawCopy(const TextureCache::Level& level, SDL_BlendMode blend, const Copy& copy) {
    const auto [red, green, blue, alpha] = copy.color;
    const bool opaque =
        blend == SDL_BLENDMODE_BLEND && alpha == SDL_ALPHA_OPAQUE && copy.flip == SDL_FLIP_NONE &&
        (!level.copy || (level.opacity &&
                         level.opacity->Covers(copy.source.x, copy.source.y, copy.source.w, copy.source.h)));
    SDL_Texture* texture = level.copy;
    if (!texture) {
      SDL_SetRenderDrawColor(renderer.get(), red, green, blue, alpha);
      if (opaque) SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer.get(), &copy.target);
      if (opaque) SDL_SetRenderDrawBlendMode(renderer.get(), blend);
      return;
    }
    SDL_SetTextureColorMod(texture, red, green, blue);
    SDL_SetTextureAlphaMod(texture, alpha);
    if (copy.flip == SDL_FLIP_NONE) {
      if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer.get(), texture, &copy.source, &copy.target);
      if (opaque) SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_RenderCopyEx(renderer.get(), texture, &copy.source, &copy.target, 0, nullptr,
                       static_cast<SDL_RendererFlip>(copy.flip));
    }
  }

  void DrawTriangles(SDL_Texture* texture, std::span<const Quad> quads) {
    if (quads.empty()) return;
    constexpr size_t kCorners = std::tuple_size_v<Quad>, kIndicesPerQuad = std::size(kCornersOfTriangles);
    for (size_t quad = indices_.size() / kIndicesPerQuad; quad < quads.size(); ++quad) {
      for (int corner : kCornersOfTriangles) indices_.push_back(static_cast<int>(quad * kCorners) + corner);
    }
    const Vertex& first = quads.front().front();
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), static_cast<int>(quads.size() * kCorners), indices_.data(),
                          static_cast<int>(quads.size() * kIndicesPerQuad), sizeof(int));
  }

  bool software_;
  DrawList list_;
  std::vector<int> indices_;
  std::vector<Quad> pieces_;
  std::vector<Copy> copies_;
  Bounds window_;
};

Renderer::Renderer(SDL_Window* window, bool waitForDisplay)
    : state_(std::make_unique<State>(window, waitForDisplay)) {}

Renderer::~Renderer() = default;

Vec2 Renderer::Pixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(state_->renderer.get(), &width, &height);
  return Vec2(std::max(width, 1), std::max(height, 1));
}

void Renderer::DrawScene() { state_->DrawScene(); }

void Renderer::Present() { SDL_RenderPresent(state_->renderer.get()); }

Bitmap Renderer::ReadBack() {
  const Vec2 size = Pixels();
  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  CheckSdl(SDL_RenderReadPixels(state_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                bitmap.BytesPerRow()) == 0,
           "cannot read the picture back");
  for (Bitmap::Pixel& pixel : bitmap.pixels) pixel[Bitmap::kAlpha] = SDL_ALPHA_OPAQUE;
  return bitmap;
}

void Renderer::ForgetTextures() { state_->textures.Clear(); }

}  // namespace mergehold
