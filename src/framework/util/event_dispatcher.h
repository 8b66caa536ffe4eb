// The game-wide notification bus: whoever changes shared state posts, and whoever shows it listens.
#pragma once

#include <any>

#include "engine/scene/component.h"

namespace mergehold {

enum class EventID { None, UpdateResource, EnemyDie, ReduceStamina };

/// The sender may be null.
using EventCallback = std::function<void(Component* sender, const std::any& param)>;

/// The listeners belong to the run, and so outlive scenes. One that throws is logged and removed, and one
/// whose owner is destroyed is dropped. Listeners may be added and removed during a post.
class EventDispatcher : public Component, public SingleInstance<EventDispatcher> {
 public:
  static Handle<EventDispatcher> Instance() { return instance(); }

  ListenerId RegisterListener(Owner owner, EventID id, EventCallback callback);
  /// Removes one registration.
  void RemoveListener(EventID id, ListenerId listener);
  /// Removes all that `owner` has registered for `id`.
  void RemoveListener(const Tracked* owner, EventID id);
  void PostEvent(EventID id, Component* sender, const std::any& param = {});

  void ClearAllListener();
  void RemoveAllListenter() { ClearAllListener(); }
  /// How many ids have listeners.
  int ListenerCount() const;

 private:
  void OnCreate() override { ClaimPersistentInstance(); }
};

/// The dispatcher's operations for any component. Each does nothing when there is no dispatcher.
inline namespace EventDispatcherExtension {

ListenerId RegisterListener(Owner owner, EventID id, EventCallback callback);
/// For a listener that needs neither sender nor parameter.
template <class T, class Holder>
ListenerId RegisterListener(T* owner, EventID id, void (Holder::*method)()) {
  return RegisterListener(owner, id, [owner, method](Component*, const std::any&) { (owner->*method)(); });
}
void RemoveListener(const Tracked* owner, EventID id);
void PostEvent(Component* sender, EventID id, const std::any& param = {});

}  // namespace EventDispatcherExtension
}  // namespace mergehold
