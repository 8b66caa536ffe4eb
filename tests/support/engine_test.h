// A fixture with a run of the bare engine over the built content.
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/assets/template.h"

namespace mergehold {

/// Fails a test that leaves an error in the log; take the expected ones with `log.Take`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Ends the run, if there is one, and begins another.
  void BeginRun();
  void Step(int steps = 1) const;
  void Wait(float seconds) const;
  /// Instantiates a template given as text.
  SceneObject& Build(std::string json, SceneObject* parent = nullptr);

  LogRecorder log;
  std::optional<Runtime> runtime;

 private:
  int built_ = 0;
};

}  // namespace mergehold
