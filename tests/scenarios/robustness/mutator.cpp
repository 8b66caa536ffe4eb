/*
 * Breaks sound input in repeatable ways and runs a test body against it round after round. Every
 * choice comes from the mutator's one random stream, so the order of the draws is part of the
 * result: an added or moved draw changes what a seed produces. Text damage works on bytes, while
 * JSON damage edits the parsed tree and writes it out again.
 */
#include "scenarios/robustness/mutator.h"

#include <chrono>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace mergehold {
namespace {

void CollectValues(Json& value, std::vector<Json*>& found) {
  found.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& inner : value) CollectValues(inner, found);
}

}  // namespace

std::string Mutator::DamageText(std::string text) {
  constexpr const char* kPieces[] = {",", "\"", "\\", "\n", "\r\n",  "~",   "_",
                                     ".", "-",  "{",  "[",  "1e999", "nan", "99999999999999999999"};
  for (size_t edits = 1 + Below(4); edits > 0; --edits) {
    // The + 1 lets an edit land at the very end and keeps the limit above zero when the text is
    // empty or has been erased whole.
    const size_t at = Below(text.size() + 1), length = 1 + Below(12);
    switch (Below(5)) {
      case 0:
        text.replace(at, 1, 1, static_cast<char>(Below(256)));
        break;
      case 1:
        text.erase(at, length);
        break;
      case 2:
        text.insert(at, text.substr(Below(text.size() + 1), length));
        break;
      default:
        text.insert(at, kPieces[Below(std::size(kPieces))]);
    }
  }
  return text;
}

std::string Mutator::DamageJson(const std::string& json) {
  if (Below(8) == 0) return DamageText(json);
  static const Json kOddNumbers =
      Json::parse(R"([0, 1, 2, 3, 5, 100, -1, -2, 1001, 4004, 20001, 200001, 106010,
      1741780800, 2147483647, -2147483648, 253402300799, 9223372036854775807, -9223372036854775808])");
  static const Json kOddValues =
      Json::parse(R"([null, true, 0.5, "", "7", [], {}, [null], [{}], {"0": null}])");
  Json root = Json::parse(json);
  for (size_t edits = 1 + Below(3); edits > 0; --edits) {
    // Collected afresh for each edit, since the edit before may have moved or destroyed the values
    // these pointers name. The root is among them, so the whole document can be replaced.
    std::vector<Json*> values;
    CollectValues(root, values);
    Json& value = *values[Below(values.size())];
    if (value.is_number() && Below(10) != 0) {
      value = kOddNumbers[Below(kOddNumbers.size())];
    } else if (value.is_structured() && !value.empty() && Below(4) != 0) {
      const auto inner = std::next(value.begin(), static_cast<ptrdiff_t>(Below(value.size())));
      if (value.is_array() && Below(2) == 0) {
        value.push_back(Json(*inner));
      } else {
        value.erase(inner);
      }
    } else {
      value = kOddValues[Below(kOddValues.size())];
    }
  }
  return root.dump();
}

void Fuzz(int rounds, const std::function<void(Mutator&)>& attempt) {
  using Clock = std::chrono::steady_clock;
  const char* seconds = std::getenv("MERGEHOLD_FUZZ_SECONDS");
  // With the variable set, the time alone decides and `rounds` is ignored.
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds ? std::stoi(seconds) : 0);
  int round = 0;
  for (; (seconds ? Clock::now() < end : round < rounds) && !testing::Test::HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    Mutator mutator(round);
    EXPECT_NO_THROW(attempt(mutator));
  }
  fmt::print("{} rounds\n", round);
}

}  // namespace mergehold
