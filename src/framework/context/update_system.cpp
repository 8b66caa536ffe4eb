/*
 * Ticks a list of handles by walking a copy of it and checking each handle against the live list
 * just before its call.
 */
#include "framework/context/update_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace mergehold::inline Pelko::inline Update {

void GlobalUpdateSystem::Add(Handle<IUpdateSystem> update) {
  // An empty handle skips the duplicate test, so the list may hold several.
  if (update && Contains(update)) throw std::logic_error("Object is exist in updates: update");
  updates_.push_back(update);
}

void GlobalUpdateSystem::Remove(Handle<IUpdateSystem> update) {
  if (!Contains(update)) throw std::logic_error("Object is not exist in updates: update");
  updates_.erase(std::ranges::find(updates_, update));
}

void GlobalUpdateSystem::OnUpdate(float deltaTime) {
  // Iterators of a vector do not survive `push_back` or `erase`, which an updater may cause from
  // its own `OnUpdate`.
  const auto atStart = updates_;
  for (const Handle<IUpdateSystem>& update : atStart) {
    if (update && Contains(update)) Guarded([&] { update->OnUpdate(deltaTime); });
  }
}

bool GlobalUpdateSystem::Contains(const Handle<IUpdateSystem>& update) const {
  return std::ranges::find(updates_, update) != updates_.end();
}

}  // namespace mergehold::inline Pelko::inline Update
