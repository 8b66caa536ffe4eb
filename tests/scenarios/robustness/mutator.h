// Damages sound texts at random, for the fuzz tests.
#pragma once

#include <functional>
#include <random>
#include <string>

namespace mergehold {

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  size_t Below(size_t limit) { return random_() % limit; }
  /// Changes, cuts, repeats and inserts bytes.
  std::string DamageText(std::string text);
  /// Mostly keeps the text well-formed JSON, so that the damage gets past the parser.
  std::string DamageJson(const std::string& json);

 private:
  std::mt19937_64 random_;
};

/// Calls `attempt` `rounds` times, or for as many seconds as MERGEHOLD_FUZZ_SECONDS says, until a test fails.
/// Each round has a seed of its own, which a failure names.
void Fuzz(int rounds, const std::function<void(Mutator&)>& attempt);

}  // namespace mergehold
