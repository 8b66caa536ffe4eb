#include "framework/ui/slide_transition.h"

#include <glm/common.hpp>

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"

namespace mergehold::inline Talvor::inline UIFramework {

namespace {

/// Lives on the screen rather than on a transition, because its in and out slides interrupt each other.
struct SlideState : Component {
  /// Ends the slide, if one is running, and undoes what it did to the screen.
  void Settle() {
    if (const auto position = std::exchange(rest, std::nullopt)) Object().SetLocalPosition(*position);
    if (const auto group = std::exchange(faded, nullptr)) group->alpha = 1;
    move.Kill();
    fade.Kill();
  }

  std::optional<Vec3> rest;
  Handle<CanvasGroup> faded;
  Tween move, fade;
};

}  // namespace

void SlideScreenTransition::Describe(Fields<SlideScreenTransition>& fields) {
  fields.Optional("origin", &SlideScreenTransition::origin);
  fields.Optional("isOutAnimation", &SlideScreenTransition::isOutAnimation);
  fields.Optional("duration", &SlideScreenTransition::duration);
  fields.Optional("doFade", &SlideScreenTransition::doFade);
  fields.Optional("fadeDurationPercent", &SlideScreenTransition::fadeDurationPercent);
  fields.Optional("ease", &SlideScreenTransition::ease);
}

void SlideScreenTransition::Animate(SceneObject& target, std::function<void()> callWhenFinished) {
  SlideState& state = target.GetOrAdd<SlideState>();
  state.Settle();
  Tweens::KillAllOf(target);
  state.rest = target.LocalPosition();

  if (doFade) {
    CanvasGroup& group = target.GetOrAdd<CanvasGroup>();
    state.faded = &group;
    state.fade =
        Tweens::To(&group, group.alpha, isOutAnimation ? 0 : 1, duration * fadeDurationPercent).SetUnscaled();
  }

  const Vec2 from = isOutAnimation ? Vec2(0) : OffsetOf(target);
  const Vec2 to = isOutAnimation ? OffsetOf(target) : Vec2(0);
  target.SetLocalPosition(from);
  const auto place = [&target, from, to](float share) {
    target.SetLocalPosition(glm::round(Mix(from, to, share)));
  };
  // Settled before the action runs, because the action may start the next slide.
  const auto finish = [&state, action = std::move(callWhenFinished)] {
    state.Settle();
    if (action) action();
  };
  state.move = Tweens::Run(&target, duration, place).SetEase(ease).SetUnscaled().OnComplete(&state, finish);
}

void SlideScreenTransition::Stop(SceneObject& target) {
  if (auto* state = target.Get<SlideState>()) state->Settle();
}

Vec2 SlideScreenTransition::OffsetOf(const SceneObject& target) const {
  const Vec2 size = target.Size();
  switch (origin) {
    case Position::Left:
      return {-size.x, 0};
    case Position::Right:
      return {size.x, 0};
    case Position::Top:
      return {0, size.y};
    case Position::Bottom:
      return {0, -size.y};
    case Position::None:
      break;
  }
  return Vec2(0);
}

}  // namespace mergehold::inline Talvor::inline UIFramework
