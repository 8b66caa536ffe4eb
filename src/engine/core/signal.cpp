/*
 * Keeps the listeners of a signal and lets them go in two stages. Disconnecting only empties a
 * listener's owner, which makes Emit skip it. Sweep erases such entries later, when no walk is
 * under way.
 */
#include "engine/core/signal.h"

#include <algorithm>

namespace mergehold {

void ListenerList::State::Sweep() {
  // Erasing during a walk would shift the entries under its index and could destroy the callback
  // that is running.
  if (walks == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
}

ListenerId ListenerList::Add(Owner owner, std::unique_ptr<Listener> listener) {
  if (!state_) state_ = std::make_shared<State>();
  // A signal that is seldom emitted would otherwise hoard the listeners of owners long gone.
  if (state_->listeners.size() == state_->listeners.capacity()) state_->Sweep();
  listener->owner = owner;
  // Counting starts at 1, which keeps 0 for `None`.
  listener->id = ListenerId{++state_->lastId};
  return state_->listeners.emplace_back(std::move(listener))->id;
}

void ListenerList::Disconnect(ListenerId id) {
  if (!state_) return;
  for (const auto& listener : state_->listeners) {
    if (listener->id == id) listener->owner = nullptr;
  }
}

void ListenerList::Disconnect(const Tracked* owner) {
  if (!state_) return;
  for (const auto& listener : state_->listeners) {
    if (listener->owner.Get() == owner) listener->owner = nullptr;
  }
}

void ListenerList::DisconnectAll() {
  if (!state_) return;
  // A walk that outlives its signal still holds this state and skips the emptied listeners.
  for (const auto& listener : state_->listeners) listener->owner = nullptr;
}

size_t ListenerList::ListenerCount() const {
  if (!state_) return 0;
  return std::ranges::count_if(state_->listeners, [](const auto& listener) { return bool(listener->owner); });
}

}  // namespace mergehold
