// A fixture with the game layer over a real save file and small tables of its own.
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "game/config/load_resource_controller.h"
#include "game/player/data_player.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

namespace mergehold {

using DataPlayer::GetModule;
using testing::ElementsAre;
using testing::HasSubstr;

inline constexpr int64_t kHour = 3600;
inline constexpr int64_t kDay = 24 * kHour;
/// Monday, 1 January 2024, 00:00:00.
inline constexpr int64_t kNewYear = 1'704'067'200;

/// The ids of a list of items or heroes.
template <class List>
std::vector<int> Ids(const List& resources) {
  std::vector<int> ids;
  for (const auto& resource : resources) ids.push_back(resource->id);
  return ids;
}

template <class T>
T FromJson(std::string_view json) {
  return ReadAs<T>(Document::Parse("test", json).Root());
}

class GameTest : public EngineTest {
 protected:
  /// The quests of the small table.
  enum Quest { kLoginQuest = 1, kThreeBattlesQuest = 2 };

  GameTest() { Restart(); }
  ~GameTest() override { runtime.reset(); }

  /// Quits, and begins a run on the same save. No manager exists yet.
  void Restart();
  /// Begins a run on an empty save.
  void Reinstall();
  /// Creates the persistent managers, with the clock at `now` or as the settings have it.
  static void Boot(std::optional<int64_t> now = std::nullopt);

  static std::string Stored(std::string_view key) { return Prefs().GetString(key); }
  static int64_t Balance(int moneyId);

 private:
  TemporaryFolder folder_;
};

}  // namespace mergehold
