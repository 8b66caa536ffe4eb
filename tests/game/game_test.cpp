/*
 * Sets up the small world in which the game tests run. Restart begins a run on the save file in
 * the fixture's folder, registers the component types and defines the JSON tables again, so stored
 * records outlive the run that wrote them. Reinstall does the same and then empties the store.
 * Boot is a separate last step, which leaves a test room to prepare settings, records or services
 * before the managers exist. Tests calculate with the numbers in these tables, so changing one
 * changes expected values elsewhere.
 */
#include "game_test.h"

#include "engine/platform/save_file.h"
#include "framework/components.h"
#include "game/bootstrap/game_settings.h"
#include "game/components.h"
#include "game/config/path_utils.h"
#include "game/player/player_money.h"

namespace mergehold {
namespace {

/// A list with one row for each id.
std::string Rows(std::initializer_list<int> ids, std::string_view key, std::string_view rest) {
  // The text in rest goes unchecked into each row and must be valid JSON members: ids 2 and 3 with
  // key "level" give [{"level": 2, ...},{"level": 3, ...}].
  std::string rows;
  for (const int id : ids)
    rows += fmt::format(R"({}{{"{}": {}, {}}})", rows.empty() ? "" : ",", key, id, rest);
  return "[" + rows + "]";
}

void DefineTables() {
  const auto define = [](std::string_view path, const std::string& data) {
    Assets().Define(std::string(path), R"({"dataGroups": )" + data + "}");
  };
  const auto heroes = {20001, 20004, 20005, 20006, 20007, 20010, 200001};
  define(PathUtils::characterStats,
         Rows(heroes, "id",
              R"("coolDown": 5, "statTypes": ["Atk"], "rangeAttack": 9, "target": 1, "rarity": 2)"));
  define(PathUtils::characterConfig,
         Rows(heroes, "id",
              R"("characterStat": [{"statType": "Atk", "baseValue": 10, "option1": 2, "option2": 5}])"));
  define(PathUtils::itemStats,
         Rows({1001, 2001, 3001, 4001}, "id", R"("statTypes": ["Atk", "Hp"], "rarity": 1)"));
  define(PathUtils::statConfig,
         Rows({0, 1}, "statType", R"("baseValue": 7.5, "option1": 1, "option2": 0.25)"));
  define(
      PathUtils::upgradeItem,
      R"({"id": 1, "rewards": [{"resType": 0, "resId": 0, "resNumber": 100}], "option1": 2.9, "maxLevel": 10})");
  define(PathUtils::characterLevel,
         Rows({2, 3, 4, 5}, "level", R"("rewardDatas": [{"resType": 0, "resId": 0, "resNumber": 100}])"));
  define(PathUtils::campaignStaminaConfig, R"({"maxStamina": 120, "timeInterval": 300, "staminaBonus": 5})");
  // A stage number is mode * 100000 + map * 1000 + stage, so 102002 is stage 2 of map 2 in mode 1.
  define(PathUtils::campaignConfig,
         Rows({101001, 101002, 101003, 102001, 102002, 201001}, "stage", R"("rewards": [])"));
  define(PathUtils::dailyReward,
         Rows({1, 2, 3, 4, 5, 6, 7}, "id", R"("rewards": [{"resType": 0, "resId": 1, "resNumber": 10}])"));
  define(PathUtils::recruitCharacterConfig, Rows({20001}, "id", R"("time": 60, "rateSuccess": 50)"));
  const auto quest = [](int id, std::string_view type, int required) {
    return fmt::format(R"({{"group": 1, "id": {}, "type": "{}", "idTarget": 0, "required": {}, "rewards": [],
                           "title": "", "iconName": "", "description": ""}})",
                       id, type, required);
  };
  define(PathUtils::dailyQuestConfig, "[" + quest(1, "LOGIN", 1) + "," + quest(2, "PLAY_CAMPAIGN", 3) + "]");
}

}  // namespace

void GameTest::Restart() {
  BeginRun();
  SaveFile::Provide(folder_.Path() / "save.db");
  AddFrameworkComponents(Runtime::Get<ComponentTypes>());
  AddGameComponents(Runtime::Get<ComponentTypes>());
  DefineTables();
  Assets().Define("Scenes/UIScene", R"({"name": "menu"})");
}

void GameTest::Reinstall() {
  Restart();
  // Both calls are needed: the first removes the values, the second the list of records set aside,
  // which would otherwise carry over into the next case of a loop.
  Prefs().DeleteAll();
  Prefs().ClearSetAsideParts();
}

void GameTest::Boot(std::optional<int64_t> now) {
  // Set before the managers are created, and also when empty, so that a time fixed by an earlier
  // Boot does not stay.
  GameSettings::Current().fixedTime = now;
  Assets().Define("Test/managers", R"({"name": "managers", "children": [
    {"name": "events", "EventDispatcher": {}},
    {"name": "utilities", "UtilityManager": {}},
    {"name": "clock", "TimeManager": {}}]})");
  Instantiate(Assets().Require<Template>("Test/managers"));
}

int64_t GameTest::Balance(int moneyId) { return GetModule<PlayerMoney>().GetMoney(moneyId).number; }

}  // namespace mergehold
