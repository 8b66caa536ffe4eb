/*
 * Keeps one map from a name to a pair of functions, one that makes the service and one that
 * disposes it.
 */
#include "framework/context/service_container.h"

#include <utility>

namespace mergehold::inline Pelko::inline ContextSystem {

std::any ServiceContainer::Resolve(const std::string& name) const {
  const auto service = services_.find(name);
  return service == services_.end() ? std::any() : service->second.create();
}

void ServiceContainer::Unregister(const std::string& name) {
  // Taken out of the map first, so a `Dispose()` that looks up its own name no longer finds it.
  if (const auto service = services_.extract(name)) service.mapped().dispose();
}

void ServiceContainer::Dispose() {
  if (std::exchange(disposed_, true)) return;
  // The swap empties the map before the loop, so a service that unregisters another cannot disturb
  // the iteration.
  for (const auto& [name, factory] : std::exchange(services_, {})) factory.dispose();
}

void ServiceContainer::Add(const std::string& name, Factory factory) {
  if (!services_.try_emplace(name, std::move(factory)).second) {
    throw DuplicateRegisterServiceException("Duplicate key " + name);
  }
}

}  // namespace mergehold::inline Pelko::inline ContextSystem
