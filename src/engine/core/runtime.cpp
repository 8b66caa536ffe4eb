/*
 * Carries a run from construction to teardown. Each step advances the clock first and then emits
 * the phases in enum order. State objects are entered twice, by type index for lookup and in
 * creation order for ownership.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace mergehold {

Runtime::Runtime() {
  if (current_) throw std::logic_error("a run is already going on");
  current_ = this;
}

Runtime::~Runtime() {
  quitting.Emit();
  closing.Emit();
  At(Phase::Commit).Emit();
  while (!inCreationOrder_.empty()) {
    // The object dies at the end of this iteration, after its slot is cleared: its destructor can
    // still find older state, but not itself.
    const auto [index, state] = std::move(inCreationOrder_.back());
    inCreationOrder_.pop_back();
    byType_[index] = nullptr;
  }
  current_ = nullptr;
}

void Runtime::Step() {
  Time::Advance();
  for (const Signal<>& phase : phases_) phase.Emit();
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  pauseChanged.Emit(paused);
  At(Phase::Commit).Emit();
}

size_t Runtime::NextIndex() {
  // Indices outlast a run, so a type keeps its index in the next one.
  static size_t next = 0;
  return next++;
}

Runtime& Runtime::ThrowMissing(const std::type_info& type) {
  throw std::logic_error("this run has no " + FullTypeName(type));
}

void Runtime::Keep(size_t index, std::shared_ptr<void> state) {
  if (index >= byType_.size()) byType_.resize(index + 1);
  byType_[index] = state.get();
  inCreationOrder_.emplace_back(index, std::move(state));
}

}  // namespace mergehold
