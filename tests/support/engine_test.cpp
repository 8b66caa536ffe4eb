/*
 * Steps the engine by hand over the built content, with each run getting its own asset store and
 * component types.
 */
#include "support/engine_test.h"

#include "engine/components.h"
#include "engine/core/time.h"

namespace mergehold {

EngineTest::EngineTest() {
  Log::PrintFrom(LogLevel::Error);
  BeginRun();
}

EngineTest::~EngineTest() {
  // The run ends before the check, so errors logged while it is torn down count too.
  runtime.reset();
  EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>());
}

void EngineTest::BeginRun() {
  runtime.emplace();
  Runtime::Provide<AssetStore>(std::make_shared<AssetStore>(MERGEHOLD_CONTENT_DIR));
  AddEngineComponents(Runtime::Get<ComponentTypes>());
}

void EngineTest::Step(int steps) const {
  for (int i = 0; i < steps; ++i) Runtime::Current().Step();
}

void EngineTest::Wait(float seconds) const {
  Step(static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)));
}

SceneObject& EngineTest::Build(std::string json, SceneObject* parent) {
  // The counter gives each call its own path, so templates built earlier are not redefined.
  const std::string path = fmt::format("Test/built_{}", ++built_);
  Assets().Define(path, std::move(json));
  return Instantiate(Assets().Require<Template>(path), parent);
}

}  // namespace mergehold
