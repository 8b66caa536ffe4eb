// One run of the game: its fixed-step loop and all the state that lives as long as it does.
#pragma once

#include <array>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/signal.h"

namespace mergehold {

/// What happens within one step, in order.
enum class Phase {
  Input,
  Network,
  Start,
  Update,
  Behaviour,
  Routines,
  Tweens,
  Animation,
  LateUpdate,
  Layout,
  EndOfFrame,
  Destruction,
  SceneSwitch,
  Commit,
};

/// Owns whatever would otherwise be a global, one object per type. Only one runtime exists at a time; the
/// static operations act on that one, and the next one inherits nothing from it.
class Runtime : public Tracked {
 public:
  Runtime();
  /// Emits `quitting` and `closing`, runs the commit phase, then destroys the run's state, newest first.
  ~Runtime() override;

  static Runtime& Current() { return current_ ? *current_ : ThrowMissing(typeid(Runtime)); }

  /// The run's `T`. It is created on first use when it can be; otherwise it must have been provided.
  template <class T>
  static T& Get() {
    if (T* state = Find<T>()) return *state;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>(std::make_shared<T>());
    } else {
      ThrowMissing(typeid(T));
    }
  }

  /// The run's `T`, or null when there is none yet.
  template <class T>
  static T* Find() {
    const std::vector<void*>& byType = Current().byType_;
    const size_t index = IndexOf<T>();
    return index < byType.size() ? static_cast<T*>(byType[index]) : nullptr;
  }

  /// Makes `state` the run's `T`: a device behind its interface, or an object that takes arguments.
  template <class T>
  static T& Provide(std::type_identity_t<std::shared_ptr<T>> state) {
    T& provided = *state;
    Current().Keep(IndexOf<T>(), std::move(state));
    return provided;
  }

  static Signal<>& At(Phase phase) { return Current().phases_[static_cast<size_t>(phase)]; }

  /// Advances the game by `Time::kStep`.
  void Step();
  /// Emits `pauseChanged` when the state changes, and commits what its listeners saved.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  Signal<bool> pauseChanged;
  /// The run is about to end; everything still exists. A quit that first sees its writes saved raises it
  /// ahead too, and the run may then go on: a listener writes what is due and leaves the game playable.
  Signal<> quitting;
  /// The player has asked to quit while a reply that the game must take in is on its way: the run goes on
  /// until it has come, within its request's time-out.
  Signal<> quitHeld;
  /// After `quitting`: the scene objects are destroyed here, while the state that they use is still there.
  Signal<> closing;

 private:
  template <class T>
  static size_t IndexOf() {
    static const size_t index = NextIndex();
    return index;
  }
  static size_t NextIndex();
  [[noreturn]] static Runtime& ThrowMissing(const std::type_info& type);
  void Keep(size_t index, std::shared_ptr<void> state);

  static inline Runtime* current_ = nullptr;

  std::array<Signal<>, static_cast<size_t>(Phase::Commit) + 1> phases_;
  std::vector<void*> byType_;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> inCreationOrder_;
  bool paused_ = false;
};

}  // namespace mergehold
