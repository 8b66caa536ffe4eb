#include "engine/core/random.h"

#include <cmath>
#include <random>

#include "engine/core/runtime.h"

namespace mergehold::Random {
namespace {

// The standard fixes what an engine yields but not what its distributions make of it, so those are ours.
struct Generator {
  std::mt19937_64 engine;
};

uint64_t Next() { return Runtime::Get<Generator>().engine(); }

}  // namespace

void Seed(uint64_t seed) { Runtime::Get<Generator>().engine.seed(seed); }

int Range(int low, int high) {
  if (high <= low) return low;
  // Folding 64 bits onto at most 32 favours no value by more than one part in four thousand million.
  const uint64_t span = int64_t{high} - low;
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Range(float low, float high) {
  constexpr uint32_t kGrains = 1 << 24;  // As many as a float tells apart.
  return std::lerp(low, high, static_cast<float>(Next() % (kGrains + 1)) / kGrains);
}

}  // namespace mergehold::Random
