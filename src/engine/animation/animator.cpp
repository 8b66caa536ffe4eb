/*
 * Plays named states of keyframed tracks on a template's objects. Reading the data records each
 * target's rest pose, and playing a state restarts its clock and shows its first moment at once.
 * After that, each animation phase advances the clock, poses the targets and raises the events
 * passed on the way.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace mergehold {

void Animator::Track::Describe(Fields<Track>& fields) {
  fields.Inherit<PoseCurves>();
  fields.Required("target", &Track::target);
  fields.Optional("alpha", &Track::alpha);
}

void Animator::Track::AfterRead() { rest = {target->LocalPosition(), target->Rotation(), target->Scale()}; }

void Animator::Track::Show(float time) const {
  if (!target) return;
  const Pose pose = At(time);
  // Only curves with keys write to the target, so a track that just rotates leaves the position to
  // others. Moves and rotations add to the rest pose, while scales multiply it: a rest of 2 and a
  // key of 1.5 give 3.
  if (!move.keys.empty()) target->SetLocalPosition(rest.move + pose.move);
  if (!rotate.keys.empty()) target->SetRotation(rest.rotate + pose.rotate);
  if (!scale.keys.empty()) target->SetScale(rest.scale * pose.scale);
  if (!alpha.keys.empty()) target->GetOrAdd<CanvasGroup>().alpha = alpha.At(time, 1);
}

void Animator::State::Describe(Fields<State>& fields) {
  fields.Inherit<Timeline>();
  fields.Optional("loop", &State::loop);
  fields.Required("tracks", &State::tracks);
}

void Animator::Describe(Fields<Animator>& fields) {
  fields.Required("states", &Animator::states);
  fields.Optional("initial", &Animator::initial);
}

void Animator::AfterRead(const DataNode& node) const {
  if (!initial.empty() && !states.contains(initial)) node.Fail("there is no state \"" + initial + "\"");
}

void Animator::OnCreate() { Runtime::At(Phase::Animation).Connect(this, &Animator::Advance); }

void Animator::OnEnable() {
  if (!initial.empty()) Play(initial);
}

void Animator::Play(std::string_view state) {
  const auto found = states.find(state);
  if (found == states.end()) throw DataError(fmt::format("{} has no state \"{}\"", Object().Name(), state));
  playing_ = &found->second;
  elapsed_ = 0;
  Show();
}

void Animator::Advance() {
  if (!IsEnabled() || !playing_) return;
  const State& state = *playing_;
  const double from = std::exchange(elapsed_, elapsed_ + Time::Delta());
  Show();
  // Has to be past the end, not at it, because events are raised up to but not including
  // `elapsed_`. With a duration of 2, an event at 2 is still due when the clock reads exactly 2.
  // Cleared before the events, so that a listener can call `Play` without its new state being
  // dropped.
  if (!state.loop && elapsed_ > state.duration) playing_ = nullptr;
  state.ForEachEvent(from, elapsed_, state.loop, [this](const std::string& name) { eventRaised.Emit(name); });
}

void Animator::Show() const {
  for (const Track& track : playing_->tracks) track.Show(playing_->Moment(elapsed_, playing_->loop));
}

}  // namespace mergehold
