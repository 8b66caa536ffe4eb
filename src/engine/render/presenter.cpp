/*
 * Walks the active tree from the root, collects the graphics that overlap their clip together with
 * their inherited appearance, sorts them by one integer key and draws them in that order. `Visit`
 * passes its state through the members `appearance` and `added_`, so it must restore the one and
 * empty the other for the next object.
 */
#include "engine/render/presenter.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace mergehold {
namespace {

/// Layer, order and place in the tree as one number, which sorts much faster than the three.
uint64_t SortKey(const Appearance& appearance, uint32_t place) {
  constexpr int kOrderLimit = (1 << 23) - 1;
  // Adding the limit makes the order non-negative, from 0 to 16777214, so it fits the 24 bits
  // below the layer; order -1 becomes 8388606.
  const uint64_t order = std::clamp(appearance.order, -kOrderLimit, kOrderLimit) + kOrderLimit;
  return static_cast<uint64_t>(appearance.layer) << 56 | order << 32 | place;
}

}  // namespace

std::span<const ShownGraphic> Presenter::Collect(const View& view) {
  inTreeOrder_.clear();
  appearance = {.clip = view.world};
  Visit(World::Current().Root());

  keys_.clear();
  for (uint32_t i = 0; i < inTreeOrder_.size(); ++i) keys_.push_back(SortKey(inTreeOrder_[i].appearance, i));
  std::ranges::sort(keys_);
  sorted_.clear();
  for (uint64_t key : keys_) sorted_.push_back(inTreeOrder_[static_cast<uint32_t>(key)]);
  return sorted_;
}

void Presenter::Visit(const SceneObject& object) {
  const Appearance inherited = appearance;
  for (const auto& component : object.Components()) {
    if (component->IsEnabled()) component->Present(*this);
  }
  // By now every enabled component has had its turn, so a clip or layer set after a graphic was
  // added still applies to it.
  for (Graphic* graphic : added_) {
    if ((object.ToWorld() * graphic->LocalBounds()).Overlaps(appearance.clip)) {
      inTreeOrder_.push_back({graphic, appearance});
    }
  }
  // Emptied before the children are visited, since they fill the same list.
  added_.clear();
  for (const auto& child : object.Children()) {
    if (child->IsActive()) Visit(*child);
  }
  appearance = inherited;
}

void Presenter::Draw(DrawList& list) {
  const View view = Camera::MainView();
  const Affine toPixels = view.ToPixels();
  list.Clear();
  for (const auto& [graphic, look] : Collect(view)) {
    const Color tint = graphic->color * Color{look.brightness, look.brightness, look.brightness, look.alpha};
    if (tint.a <= 0) continue;
    list.SetClip(toPixels * look.clip);
    Affine toWorld = graphic->Object().ToWorld();
    if (look.zoom != 1) toWorld = Affine::From(look.shift, 0, Vec2(look.zoom)) * toWorld;
    Guarded([&] { graphic->Draw({list, toPixels * toWorld, tint}); });
  }
}

}  // namespace mergehold
