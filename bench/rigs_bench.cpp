// What it costs to advance and pose rigs of ten bones and build their draw list.
#include <benchmark/benchmark.h>

#include "engine/animation/skeleton.h"
#include "engine/assets/template.h"
#include "engine/components.h"
#include "engine/core/random.h"
#include "engine/render/presenter.h"

namespace mergehold {
namespace {

constexpr int kBones = 10;

/// A chain in which every bone carries a part and turns, which is more work than any real rig of its size.
std::string ChainRig() {
  std::string bones, slots, curves;
  for (int i = 0; i < kBones; ++i) {
    const char* comma = i == 0 ? "" : ",";
    const std::string parent = i == 0 ? "" : fmt::format("b{}", i - 1);
    bones += fmt::format(R"({}"b{}": {{"parent": "{}", "at": [256, {}]}})", comma, i, parent, 470 - 20 * i);
    slots += fmt::format(R"({}{{"part": "head", "bone": "b{}"}})", comma, i);
    curves += fmt::format(R"({}"b{}": {{"rotate": [[0, -5], [0.5, 5], [1, -5]],
                                        "move": [[0, 0, 0], [0.5, 0, 3], [1, 0, 0]]}})",
                          comma, i);
  }
  return fmt::format(R"({{"origin": [256, 470], "skins": {{"skin_1": "Enemies/10002"}}, "bones": {{{}}},
      "slots": [{}], "animations": {{"sway": {{"duration": 1, "bones": {{{}}}}}}}}})",
                     bones, slots, curves);
}

void RigFrame(benchmark::State& state) {
  Runtime runtime;
  AssetStore& assets = Runtime::Provide<AssetStore>(std::make_shared<AssetStore>(MERGEHOLD_CONTENT_DIR));
  AddEngineComponents(Runtime::Get<ComponentTypes>());
  assets.Define("Bench/chain", ChainRig());
  assets.Define("Bench/rig", R"({"SkeletonAnimation": {"data": "Bench/chain", "animation": "sway"}})");
  for (int i = 0; i < state.range(0); ++i) {
    auto& rig = Instantiate<SkeletonAnimation>(assets.Require<Template>("Bench/rig"));
    rig.Object().SetLocalPosition(Vec2(Random::Range(-8.0f, 8.0f), Random::Range(-4.0f, 2.0f)));
    rig.Current()->elapsed = Random::Range(0.0f, 1.0f);
  }

  Presenter presenter;
  DrawList list;
  for (auto _ : state) {
    runtime.Step();
    presenter.Draw(list);
  }
  state.counters["quads"] = static_cast<double>(list.Quads().size());
}

BENCHMARK(RigFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mergehold
