#include <gmock/gmock.h>

#include "framework/csv/csv_reader.h"
#include "game/config/battle_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/player/player_money.h"
#include "playtest/monkey.h"
#include "scenarios/robustness/mutator.h"
#include "screens/giftcode/gift_code_reward.h"
#include "support/scenario_test.h"

namespace mergehold {
namespace {

using Damage = ScenarioTest;

TEST_F(Damage, ToSavedRecordsNeverBreaksTheGame) {
  constexpr int kStepsOfPlay = 8'000, kMovesAfterDamage = 60;
  seededPreferences[std::string(KeyUtils::TUTORIAL)] = R"({"0":5})";
  StartIn("UIScene");
  Reward::RecieveManyRewards(std::vector<Reward>{{ResourceType::ItemType, 1002, 2},
                                                 {ResourceType::MoneyType, MoneyType::Gem, 5'000}});
  Monkey(*this, 1).Play(kStepsOfPlay);
  const Preferences::Values sound = Prefs().All();
  const std::optional<int64_t> now = options.now;

  Fuzz(20, [&](Mutator& mutator) {
    Quit();
    std::filesystem::remove(options.saveFile);
    options.now = now;
    options.scene = mutator.Below(6) == 0 ? "GamePlay" : "UIScene";
    seededPreferences = sound;
    std::string damaged;
    for (auto& [key, value] : seededPreferences) {
      auto* record = std::get_if<std::string>(&value);
      if (!record || mutator.Below(3) != 0) continue;
      *record = mutator.DamageJson(*record);
      damaged += fmt::format("{}={}\n", key, *record);
    }
    Start();
    Monkey monkey(*this, mutator.Below(1'000'000));
    for (int move = 0; move < kMovesAfterDamage; ++move) monkey.Move();
    EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty()) << damaged;
    log.Take(LogLevel::Info);
  });
}

TEST_F(Damage, ToAGiftCodeReplyGivesSoundRewardsOrNone) {
  StartIn("UIScene");
  const std::string sound = R"({"item":[{"id":0,"number":700,"type":0},{"id":1001,"number":2,"type":1},
                                        {"id":20001,"number":1,"type":2},{"id":0,"number":5,"type":0}]})";
  Fuzz(3'000, [&](Mutator& mutator) {
    const std::string reply = mutator.DamageJson(sound);
    int64_t pieces = 0;
    for (const Reward& reward : GiftCodeReward::Parse(reply).value_or(std::vector<Reward>())) {
      EXPECT_GT(reward.resNumber, 0) << reply;
      EXPECT_TRUE(LoadResourceController::GetIconResource(reward.resType, reward.resId)) << reply;
      if (reward.resType != ResourceType::MoneyType) pieces += reward.resNumber;
    }
    EXPECT_LE(pieces, GiftCodeReward::kMaxPieces) << reply;
    log.Take(LogLevel::Warning);
  });
}

TEST_F(Damage, ToATableIsReadOrRefusedWithTheReadersOwnError) {
  const std::string waves =
      "stage,round,count,star,level,character_id,is_boss,time_interval\n"
      "101001,1,3,1,2,10001,false,1.5\n,,\"2\",1,2.5,10002,TRUE,1\n,2,1,1,4,10005,true,2\n";
  const std::string heroes =
      "id,cool_down,stat_types,range_attack,target,rarity\n20001,8,\"0~Hp~2,3\",12,1,3\n";
  const auto read = [](auto reader) {
    try {
      reader();
    } catch (const CsvError&) {
    }
  };
  Fuzz(3'000, [&](Mutator& mutator) {
    const std::string wave = mutator.DamageText(waves), hero = mutator.DamageText(heroes);
    read([&] { CsvReader::Deserialize<LevelGamePlayData>(wave); });
    read([&] { CSVSerializer::Deserialize<LevelGamePlayData>(std::string_view(wave)); });
    read([&] { CsvReader::Deserialize<CharacterStatData>(hero); });
    read([&] {
      CsvReader::DeserializeIdValue<CharacterStatData>(
          mutator.DamageText("id,value\nrarity ,2\nstatTypes,0~1"));
    });
    log.Take(LogLevel::Info);
  });
}

}  // namespace
}  // namespace mergehold
