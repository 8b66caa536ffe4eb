#include "engine/core/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace mergehold {
namespace {

/// Belongs to the process rather than to a run, so that a handle kept from an earlier run reads as empty.
struct GenerationCounters {
  std::deque<uint32_t> all;  // A deque never moves its elements.
  std::vector<uint32_t*> unused;
};

GenerationCounters& Counters() {
  static GenerationCounters counters;
  return counters;
}

}  // namespace

Tracked::Tracked() {
  GenerationCounters& counters = Counters();
  if (counters.unused.empty()) {
    generation_ = &counters.all.emplace_back(0);
  } else {
    generation_ = counters.unused.back();
    counters.unused.pop_back();
  }
}

Tracked::~Tracked() {
  ++*generation_;
  Counters().unused.push_back(generation_);
}

void ThrowEmptyHandle() { throw std::logic_error("followed a handle that is empty or whose target is gone"); }

}  // namespace mergehold
