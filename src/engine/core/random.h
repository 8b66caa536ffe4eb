// The run's random numbers. One seed gives one sequence, on every platform.
#pragma once

#include <cstdint>

namespace mergehold::Random {

void Seed(uint64_t seed);
/// From `low` up to but not including `high`; `low` when that range is empty.
int Range(int low, int high);
/// From `low` to `high`, both included.
float Range(float low, float high);

}  // namespace mergehold::Random
