// Running work on all cores, and running other programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mergehold::pack {

using Job = std::function<void()>;

/// Returns when all jobs are done, or throws what the first failing one threw.
void RunInParallel(const std::vector<Job>& jobs);

/// Runs a program, without a shell, and throws `std::runtime_error` unless it succeeds.
void RunProgram(std::vector<std::string> command);

}  // namespace mergehold::pack
