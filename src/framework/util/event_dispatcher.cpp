/*
 * Keeps one signal per event id in the run's state, which the dispatcher's methods look up to
 * connect, disconnect or emit. The free functions at the end find the current dispatcher first and
 * forward to it.
 */
#include "framework/util/event_dispatcher.h"

namespace mergehold {
namespace {

using EventSignal = Signal<Component*, const std::any&>;

struct Listeners {
  /// Entries are never erased, so that a listener may keep a reference to its signal.
  std::map<EventID, EventSignal> byId;
};

// The first use of an id creates its empty signal, so posting or removing needs no check. Map
// entries do not move when others are added, which keeps the returned reference valid.
EventSignal& SignalOf(EventID id) { return Runtime::Get<Listeners>().byId[id]; }

}  // namespace

ListenerId EventDispatcher::RegisterListener(Owner owner, EventID id, EventCallback callback) {
  EventSignal& signal = SignalOf(id);
  // The callback needs its own id to disconnect itself, but Connect returns that id only
  // afterwards; the shared value is filled in then.
  const auto listener = std::make_shared<ListenerId>();
  *listener = signal.Connect(
      owner, [&signal, listener, callback = std::move(callback)](Component* sender, const std::any& param) {
        if (!Guarded([&] { callback(sender, param); })) signal.Disconnect(*listener);
      });
  return *listener;
}

void EventDispatcher::RemoveListener(EventID id, ListenerId listener) { SignalOf(id).Disconnect(listener); }

void EventDispatcher::RemoveListener(const Tracked* owner, EventID id) { SignalOf(id).Disconnect(owner); }

void EventDispatcher::PostEvent(EventID id, Component* sender, const std::any& param) {
  SignalOf(id).Emit(sender, param);
}

void EventDispatcher::ClearAllListener() {
  // Empties the signals but keeps the map entries, because callbacks hold references to them.
  for (auto& [id, signal] : Runtime::Get<Listeners>().byId) signal.DisconnectAll();
}

int EventDispatcher::ListenerCount() const {
  int ids = 0;
  // Adds one per id, not per listener: three listeners on UpdateResource and none on EnemyDie give
  // 1.
  for (const auto& [id, signal] : Runtime::Get<Listeners>().byId) ids += signal.ListenerCount() > 0;
  return ids;
}

inline namespace EventDispatcherExtension {

ListenerId RegisterListener(Owner owner, EventID id, EventCallback callback) {
  const auto dispatcher = EventDispatcher::Instance();
  return dispatcher ? dispatcher->RegisterListener(owner, id, std::move(callback)) : ListenerId::None;
}

void RemoveListener(const Tracked* owner, EventID id) {
  if (const auto dispatcher = EventDispatcher::Instance()) dispatcher->RemoveListener(owner, id);
}

void PostEvent(Component* sender, EventID id, const std::any& param) {
  if (const auto dispatcher = EventDispatcher::Instance()) dispatcher->PostEvent(id, sender, param);
}

}  // namespace EventDispatcherExtension
}  // namespace mergehold
