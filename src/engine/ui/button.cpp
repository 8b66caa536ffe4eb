/*
 * Eases a button's depth towards what the pointer asks for, and turns that depth into zoom, shift
 * and darkening when drawn. The pointer hooks only set flags, OnUpdate moves depth_, and Present
 * reads it.
 */
#include "engine/ui/button.h"

#include "engine/assets/asset_store.h"
#include "engine/render/presenter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mergehold {
namespace {

constexpr float kHoverDepth = -0.5f;
/// The share of the way to the wanted depth that one step covers.
constexpr float kEasing = 0.5f;
/// At full depth, in local units: how much shorter the longer side gets, and how far the button drops.
constexpr float kPressShrink = 12, kPressDrop = 4;
constexpr float kMaxShrinkShare = 0.1f;
constexpr float kPressDarkening = 0.14f;
constexpr float kDisabledBrightness = 0.55f, kSwappedBrightness = 0.88f;

}  // namespace

void Button::Describe(Fields<Button>& fields) {
  fields.Optional("interactable", &Button::interactable);
  fields.Optional("sinks", &Button::sinks);
  fields.Optional("showsDisabled", &Button::showsDisabled);
  fields.Optional("disabledSprite", &Button::disabledSprite);
}

void Button::OnCreate() { HitArea::Ensure(Object()); }

// A disabled component is sent no pointer exit or release, so the flags are reset here.
void Button::OnDisable() {
  pressed_ = hovered_ = false;
  depth_ = 0;
  ShowSprite(nullptr);
}

void Button::OnUpdate() {
  // A press counts only while hovered, so sliding off the button lets it rise again.
  const float wanted = !sinks || !interactable || !hovered_ ? 0 : pressed_ ? 1 : kHoverDepth;
  constexpr float kArrived = 0.02f;
  // Halving the gap would not land on the goal, so a gap below 0.02 is closed at once. From 0 to 1
  // it goes 0.5, 0.75 and so on to 0.984, then 1.
  depth_ = std::abs(wanted - depth_) < kArrived ? wanted : std::lerp(depth_, wanted, kEasing);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (interactable && event.button == PointerButton::Left) clicked.Emit();
}

void Button::ShowSprite(const Sprite* substitute) const {
  if (Image* image = disabledSprite ? Object().Get<Image>() : nullptr) image->substitute = substitute;
}

void Button::Present(Presenter& presenter) {
  Appearance& look = presenter.appearance;
  const bool looksDisabled = !interactable && showsDisabled;
  ShowSprite(looksDisabled ? disabledSprite : nullptr);
  if (looksDisabled) look.brightness *= disabledSprite ? kSwappedBrightness : kDisabledBrightness;
  if (depth_ == 0) return;

  const Vec2 size = Object().Size();
  const float press = std::max(depth_, 0.0f);
  // A 300 by 100 button at depth 1 gets 1 - 12 / 300 = 0.96; hovered, at -0.5, it gets 1.02. Below
  // a longer side of 120 the share is capped at 0.1.
  const float zoom = 1 - depth_ * std::min(kPressShrink / std::max(size.x, size.y), kMaxShrinkShare);
  const Vec2 drop(0, press * kPressDrop * Object().WorldScale().y);
  // The shift keeps the centre in place under the zoom. It needs the zoom from before this button,
  // so it comes before the next line.
  look.shift += (Object().WorldBounds().Centre() * (1 - zoom) - drop) * look.zoom;
  look.zoom *= zoom;
  look.brightness *= 1 - press * kPressDarkening;
}

}  // namespace mergehold
