// The pace of random play, with its checks, on a new save and on one whose bag holds thousands of items.
#include <benchmark/benchmark.h>

#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/player/player_inventory.h"
#include "playtest/monkey.h"

namespace mergehold {
namespace {

/// Long enough for every screen and a few restarts to come into it.
constexpr int64_t kSteps = 20'000;

/// Every kind of item, at several levels, as a player's bag grows over months.
std::vector<ItemPtr> ABagOf(int64_t count) {
  const std::vector<ItemStatData>& kinds = LoadResourceController::GetItemStat()->dataGroups;
  std::vector<ItemPtr> bag;
  for (int64_t i = 0; i < count; ++i) {
    const int kind = kinds[static_cast<size_t>(i) % kinds.size()].id;
    bag.push_back(ItemResource::CreateInstance(ResourceType::ItemType, kind, 1, 0, static_cast<int>(i % 7)));
  }
  return bag;
}

void RandomPlay(benchmark::State& state) {
  Log::PrintFrom(LogLevel::Error);
  Driver game;
  game.options.now = ParseLocalTime("2025-03-12T12:00:00");
  game.Start();
  DataPlayer::GetModule<PlayerInventory>().AddNewItems(ABagOf(state.range(0)));
  Monkey monkey(game, 1);
  for (auto _ : state) monkey.Play(kSteps);
  state.SetItemsProcessed(state.iterations() * kSteps);
  state.counters["bytes_of_bag"] = static_cast<double>(Prefs().GetString(KeyUtils::INVENTORY_DATA).size());
}
// The items processed are steps of the game.
BENCHMARK(RandomPlay)->Arg(0)->Arg(3'800)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mergehold
