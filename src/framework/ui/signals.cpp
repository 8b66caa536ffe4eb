/*
 * Lets code subscribe to a signal through the full name of its class instead of the type.
 */
#include "framework/ui/signals.h"

namespace mergehold::inline Talvor::inline Utils {

void SignalHub::AddListenerToHash(std::string_view hash, const Tracked* owner,
                                  std::function<void()> handler) {
  if (ASignal<>* signal = FindByHash(hash)) signal->AddListener(owner, std::move(handler));
}

void SignalHub::RemoveListenerFromHash(std::string_view hash, const Tracked* owner) {
  if (ASignal<>* signal = FindByHash(hash)) signal->RemoveListener(owner);
}

// Walks the whole map, which is keyed by type and not by name. A signal with arguments fails the
// cast and gives null, just like an unknown name.
ASignal<>* SignalHub::FindByHash(std::string_view hash) const {
  for (const auto& [type, signal] : signals_) {
    if (signal->Hash() == hash) return dynamic_cast<ASignal<>*>(signal.get());
  }
  return nullptr;
}

}  // namespace mergehold::inline Talvor::inline Utils
