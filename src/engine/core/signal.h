// Lists of listeners that end with their owners.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace mergehold {

/// Names one connection within its signal. `None` names none.
enum class ListenerId : uint32_t { None };

/// The half of a `Signal` that does not depend on its arguments.
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ~ListenerList() { DisconnectAll(); }

  void Disconnect(ListenerId id);
  /// Removes every listener of that owner.
  void Disconnect(const Tracked* owner);
  void DisconnectAll();
  size_t ListenerCount() const;

 protected:
  struct Listener {
    virtual ~Listener() = default;
    Owner owner;  ///< Emptied to disconnect.
    ListenerId id = ListenerId::None;
  };

  struct State {
    std::vector<std::unique_ptr<Listener>> listeners;
    uint32_t lastId = 0;
    int walks = 0;  ///< Listeners are only erased while nobody walks the list.
    void Sweep();
  };

  ListenerId Add(Owner owner, std::unique_ptr<Listener> listener);

  /// Shared with running walks, because a listener may destroy the signal that is calling it.
  std::shared_ptr<State> state_;
};

/// Calls its listeners in the order in which they connected. The list may change during a call: a listener
/// added is first called next time, and one removed is not called. A listener's exception is logged.
template <class... Args>
class Signal : public ListenerList {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerId Connect(Owner owner, Callback callback) {
    return Add(owner, std::make_unique<Slot>(std::move(callback)));
  }

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> ListenerId Connect(T* owner, Method method) {
    return Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Emit(Args... args) const {
    const std::shared_ptr<State> state = state_;
    if (!state) return;
    bool anyGone = false;
    ++state->walks;
    for (size_t i = 0, count = state->listeners.size(); i < count; ++i) {
      const auto& slot = static_cast<const Slot&>(*state->listeners[i]);
      if (slot.owner) {
        Guarded([&] { slot.callback(args...); });
      } else {
        anyGone = true;
      }
    }
    --state->walks;
    if (anyGone) state->Sweep();
  }

 private:
  struct Slot : Listener {
    explicit Slot(Callback callback) : callback(std::move(callback)) {}
    Callback callback;
  };
};

}  // namespace mergehold
