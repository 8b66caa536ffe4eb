// Keyframed values and timed events, which rigs and animators share.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/animation/ease.h"

namespace mergehold {

/// Written as a list of `[time, value..., ease]`. The ease shapes the way to its key.
template <class T>
struct Curve {
  struct Key {
    float time;
    T value;
    Ease ease;
  };

  /// `rest` when there are no keys; outside the keys, the nearest one's value.
  T At(float time, T rest) const {
    if (keys.empty()) return rest;
    if (time <= keys.front().time) return keys.front().value;
    for (auto to = keys.begin() + 1; to != keys.end(); ++to) {
      if (time >= to->time) continue;
      const Key& from = to[-1];
      return Mix(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
    }
    return keys.back().value;
  }

  std::vector<Key> keys;
};

template <class T>
struct Codec<Curve<T>> {
  static void Read(Curve<T>& curve, const DataNode& node);
};

/// Where something is, relative to its rest pose.
struct Pose {
  Vec2 move{0};
  float rotate = 0;
  Vec2 scale{1};
};

struct PoseCurves {
  static void Describe(Fields<PoseCurves>& fields);
  Pose At(float time) const { return {move.At(time, Vec2(0)), rotate.At(time, 0), scale.At(time, Vec2(1))}; }

  Curve<Vec2> move;
  Curve<float> rotate;
  Curve<Vec2> scale;
};

/// Written as `[time, name]`.
struct TimedEvent {
  float time;
  std::string name;
};

template <>
struct Codec<TimedEvent> {
  static void Read(TimedEvent& event, const DataNode& node);
};

/// The length and the events of one animation.
struct Timeline {
  static void Describe(Fields<Timeline>& fields);
  void AfterRead(const DataNode& node) const;

  /// The moment of the animation that shows `elapsed` seconds after it began.
  float Moment(double elapsed, bool loop) const {
    return static_cast<float>(loop ? elapsed - duration * std::floor(elapsed / duration) : elapsed);
  }

  /// Calls `raise` for each event from `from` seconds after the beginning up to, but not at, `to`. A loop
  /// raises the events of each turn, but of no more than the last `kMostTurns` in one advance: no one sees a
  /// faster pace, and without the bound the work of an advance would grow with the pace without end.
  template <class Raise>
  void ForEachEvent(double from, double to, bool loop, Raise raise) const {
    if (events.empty() || !(to > from) || !std::isfinite(to)) return;
    if (loop && to - from >= kMostTurns * double{duration}) {
      // The last turns hold each event once a turn, from the moment at which they begin. Told by that moment
      // and not by the events' times, which far from the beginning are lost in the rounding of a double.
      const float begin = Moment(to, true);
      for (int turn = 0; turn <= kMostTurns; ++turn) {
        for (const TimedEvent& event : events) {
          if (turn == 0 ? event.time >= begin : turn < kMostTurns || event.time < begin) raise(event.name);
        }
      }
      return;
    }
    const double firstLap = loop ? std::floor(from / duration) : 0;
    // Counted apart, because far from the beginning a lap of 1 is lost in the rounding of a double.
    const int laps = loop ? static_cast<int>(std::floor(to / duration) - firstLap) + 1 : 1;
    for (int turn = 0; turn < laps; ++turn) {
      for (const TimedEvent& event : events) {
        const double at = (firstLap + turn) * duration + event.time;
        if (at >= from && at < to) raise(event.name);
      }
    }
  }

  static constexpr int kMostTurns = 16;
  float duration = 1;
  std::vector<TimedEvent> events;
};

}  // namespace mergehold
