// A fixture with a run of the engine and the framework.
#pragma once

#include <gmock/gmock.h>

#include "framework/components.h"
#include "support/engine_test.h"

namespace mergehold {

using testing::ElementsAre;
using testing::HasSubstr;

class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() { AddFrameworkComponents(Runtime::Get<ComponentTypes>()); }

  std::vector<std::string> TakeErrors() { return log.Take(LogLevel::Error); }

  /// For listeners that last as long as the test.
  Tracked owner;
};

/// The message of what `action` throws; empty when it throws nothing.
template <class Action>
std::string FailureOf(Action action) {
  try {
    action();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace mergehold
