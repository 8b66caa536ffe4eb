/*
 * Reads curves and timed events from their list form and rejects data that playback could not
 * handle, with the error placed at the node at fault.
 */
#include "engine/animation/keyframes.h"

namespace mergehold {

template <class T>
void Codec<Curve<T>>::Read(Curve<T>& curve, const DataNode& node) {
  // The time plus the value's floats: 2 cells for a float and 3 for a `Vec2`, with one more when
  // an ease is given.
  constexpr size_t kNumbers = 1 + sizeof(T) / sizeof(float);
  curve.keys.clear();
  for (const DataNode& key : node.Elements()) {
    const std::vector<DataNode> cells = key.Elements();
    if (cells.size() != kNumbers && cells.size() != kNumbers + 1) key.Fail("expected [time, value..., ease]");
    const auto time = ReadAs<float>(cells[0]);
    // Equal times pass, which allows a jump between two values.
    if (!curve.keys.empty() && time < curve.keys.back().time) key.Fail("the keys are not in order of time");
    T value(ReadAs<float>(cells[1]));
    if constexpr (std::same_as<T, Vec2>) value.y = ReadAs<float>(cells[2]);
    curve.keys.push_back({time, value, cells.size() > kNumbers ? ReadAs<Ease>(cells.back()) : Ease::Smooth});
  }
}

// The body of `Read` is visible only here, so a curve of another type needs its own line.
template struct Codec<Curve<float>>;
template struct Codec<Curve<Vec2>>;

void PoseCurves::Describe(Fields<PoseCurves>& fields) {
  fields.Optional("move", &PoseCurves::move);
  fields.Optional("rotate", &PoseCurves::rotate);
  fields.Optional("scale", &PoseCurves::scale);
}

void Codec<TimedEvent>::Read(TimedEvent& event, const DataNode& node) {
  const std::vector<DataNode> cells = node.Elements();
  if (cells.size() != 2) node.Fail("expected [time, name]");
  event = {ReadAs<float>(cells[0]), cells[1].String()};
}

void Timeline::Describe(Fields<Timeline>& fields) {
  fields.Required("duration", &Timeline::duration);
  fields.Optional("events", &Timeline::events);
}

void Timeline::AfterRead(const DataNode& node) const {
  // `Moment` and `ForEachEvent` divide by the duration when a state loops.
  if (duration <= 0) node.Fail("the duration must be above 0");
  for (const TimedEvent& event : events) {
    if (event.time < 0 || event.time > duration) node.Fail("an event lies outside the animation");
  }
}

}  // namespace mergehold
