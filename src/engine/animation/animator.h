// Keyframed motion of a template's objects, in named states.
//
//   "Animator": { "initial": "bob", "states": { "bob": { "duration": 2, "loop": true, "tracks": [
//     { "target": "island", "move": [[0, 0, 0], [1, 0, 12], [2, 0, 0]] } ] } } }
#pragma once

#include "engine/animation/keyframes.h"
#include "engine/scene/component.h"

namespace mergehold {

/// Keys are those of rigs (`move`, `rotate`, `scale`, `alpha`), but in the target's own units, with y up.
/// They are relative to where the template puts the target; `alpha` fades the target and all below it.
class Animator : public Component {
 public:
  static void Describe(Fields<Animator>& fields);
  void AfterRead(const DataNode& node) const;

  /// Plays a state from its beginning. Throws `DataError` when there is no such state.
  void Play(std::string_view state);

  /// An event of the playing state has been reached.
  Signal<const std::string&> eventRaised;

 private:
  struct Track : PoseCurves {
    static void Describe(Fields<Track>& fields);
    void AfterRead();
    void Show(float time) const;

    Handle<SceneObject> target;
    Curve<float> alpha;
    Pose rest;
  };

  struct State : Timeline {
    static void Describe(Fields<State>& fields);

    bool loop = false;
    std::vector<Track> tracks;
  };

  void OnCreate() override;
  void OnEnable() override;
  void Advance();
  void Show() const;

  std::map<std::string, State, std::less<>> states;
  /// Played whenever the animator is enabled.
  std::string initial;

  const State* playing_ = nullptr;
  double elapsed_ = 0;
};

}  // namespace mergehold
