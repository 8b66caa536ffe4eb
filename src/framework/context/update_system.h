// The update loop, for objects that want a call on every frame without being components.
#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace mergehold::inline Pelko::inline Update {

class IUpdateSystem : public Tracked {
 public:
  virtual void OnUpdate(float deltaTime) = 0;
};

/// Ticks its updaters in the order added, passing over empty handles. The list may change during a tick: an
/// updater added is first called next time, and one removed is not called.
class GlobalUpdateSystem : public IUpdateSystem {
 public:
  /// Throws `std::logic_error` when `update` is already in the list.
  void Add(Handle<IUpdateSystem> update);
  /// Throws `std::logic_error` when `update` is not in the list.
  void Remove(Handle<IUpdateSystem> update);
  void OnUpdate(float deltaTime) override;
  size_t Count() const { return updates_.size(); }

 private:
  bool Contains(const Handle<IUpdateSystem>& update) const;

  std::vector<Handle<IUpdateSystem>> updates_;
};

}  // namespace mergehold::inline Pelko::inline Update
