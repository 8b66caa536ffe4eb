#include "engine/platform/renderer.h"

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
constexpr float kLongestSoftwarePiece = 2048;
constexpr int kMostPiecesAcross = 64;
/// It also draws an upright rectangle as a copy, which can mirror its texture but not turn it: a
/// quarter-turned one has a corner moved by this much, so that it is drawn as the two triangles that it is.
constexpr float kOffUpright = 1.0f / 64;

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
  return std::clamp(static_cast<int>(std::ceil(std::max(byArea, byLength))), 1, kMostPiecesAcross);
}

/// Appends to `pieces` what of `quads` the software renderer can draw whole: the parts that may reach the
/// clip, cut small enough. Each quad is a parallelogram of one colour, so its pieces are exact.
void CutForSoftware(std::span<const Quad> quads, const Bounds& clip, int texels, std::vector<Quad>& pieces) {
  const auto reaches = [&](const Quad& quad) { return BoundsOf(quad).Overlaps(clip); };
  const auto add = [&](Quad piece) {
    if (!reaches(piece)) return;
    const Vec2 across = piece[1].position - piece[0].position;
    if (across.x == 0 && piece[3].position.y == piece[0].position.y) piece[1].position.x += kOffUpright;
    pieces.push_back(piece);
  };
  for (const Quad& quad : quads) {
    if (!reaches(quad)) continue;
    const int count = PiecesAcross(quad, texels);
    if (count == 1) {
      add(quad);
      continue;
    }
    const auto at = [&](int i, int j) {
      const float u = float(i) / count, v = float(j) / count;
      const Vertex& origin = quad[0];
      return Vertex{origin.position + (quad[1].position - origin.position) * u +
                        (quad[3].position - origin.position) * v,
                    origin.color, origin.uv + (quad[2].uv - origin.uv) * Vec2(u, v)};
    };
    for (int j = 0; j < count; ++j) {
      for (int i = 0; i < count; ++i) {
        add({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
      }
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
        textures(renderer.get()),
        software_(IsSoftware(renderer.get())) {}

  void DrawScene() {
    Runtime::Get<Presenter>().Draw(list_);
    textures.Sweep();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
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
      DrawQuads(nullptr, batch.clip, quads);
      return;
    }
    const auto levelOf = [&](const Quad& quad) { return LevelOf(quad, *batch.texture); };
    while (!quads.empty()) {
      const size_t level = levelOf(quads.front());
      size_t count = 1;
      while (count < quads.size() && levelOf(quads[count]) == level) ++count;
      if (SDL_Texture* texture = textures.Get(*batch.texture, level)) {
        SDL_SetTextureBlendMode(texture, blend);
        DrawQuads(texture, batch.clip, quads.first(count));
      }
      quads = quads.subspan(count);
    }
  }

  void DrawQuads(SDL_Texture* texture, const Bounds& clip, std::span<const Quad> quads) {
    if (software_) {
      int width = 0, height = 0;
      if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
      pieces_.clear();
      CutForSoftware(quads, clip, std::max(width, height), pieces_);
      if (pieces_.empty()) return;
      quads = pieces_;
    }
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
