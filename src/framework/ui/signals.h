// Publish and subscribe by class:
//
//   struct ScoreChanged : ASignal<int> {};
//   Signals::Get<ScoreChanged>().Dispatch(7);
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/runtime.h"
#include "engine/core/type_name.h"

namespace mergehold::inline Talvor::inline Utils {

class ABaseSignal {
 public:
  virtual ~ABaseSignal() = default;
  /// The full name of the signal's class.
  std::string Hash() const { return FullTypeName(typeid(*this)); }
};

using ISignal = ABaseSignal;

template <class... Args>
class ASignal : public ABaseSignal {
 public:
  /// `handler` is a function, or a member function of `owner`.
  template <class T, class Handler>
  ListenerId AddListener(T* owner, Handler handler) {
    return listeners_.Connect(owner, std::move(handler));
  }
  void RemoveListener(ListenerId listener) { listeners_.Disconnect(listener); }
  void RemoveListener(const Tracked* owner) { listeners_.Disconnect(owner); }
  void Dispatch(const Args&... args) const { listeners_.Emit(args...); }

 private:
  Signal<const Args&...> listeners_;
};

/// Holds one signal of each class.
class SignalHub {
 public:
  template <std::derived_from<ISignal> T>
  T& Get() {
    if (!signals_.contains(typeid(T))) Bind<T>();
    return static_cast<T&>(*signals_.at(typeid(T)));
  }

  template <std::derived_from<ISignal> T>
  void Bind() {
    if (!signals_.try_emplace(typeid(T), std::make_unique<T>()).second) {
      Log::Error("Signal already registered for type {}", FullTypeName(typeid(T)));
    }
  }

  /// These two do nothing unless a signal without arguments is registered under that hash.
  void AddListenerToHash(std::string_view hash, const Tracked* owner, std::function<void()> handler);
  void RemoveListenerFromHash(std::string_view hash, const Tracked* owner);

 private:
  ASignal<>* FindByHash(std::string_view hash) const;

  std::map<std::type_index, std::unique_ptr<ISignal>> signals_;
};

/// The run's own hub.
namespace Signals {

template <class T>
T& Get() {
  return Runtime::Get<SignalHub>().Get<T>();
}

inline void AddListenerToHash(std::string_view hash, const Tracked* owner, std::function<void()> handler) {
  Runtime::Get<SignalHub>().AddListenerToHash(hash, owner, std::move(handler));
}

inline void RemoveListenerFromHash(std::string_view hash, const Tracked* owner) {
  Runtime::Get<SignalHub>().RemoveListenerFromHash(hash, owner);
}

}  // namespace Signals
}  // namespace mergehold::inline Talvor::inline Utils
