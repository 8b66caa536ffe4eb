/*
 * Checks lookups in the config tables: which stage comes next and in what state, what things cost,
 * which row answers a key that has none, and which reward a roll draws. The earlier cases ask the
 * game's shared collections and move the player's modules to see the answers change. The later
 * ones fill collections or gacha packs by hand, so their expected numbers follow from the rows
 * beside them.
 */
#include "game/config/table_types.h"
#include "game/player/player_campaign.h"
#include "game/player/player_tutorial.h"
#include "game_test.h"

namespace mergehold {
namespace {

using namespace LoadResourceController;
using TablesTest = GameTest;

TEST_F(TablesTest, TheNextStageCrossesMapsAndModes) {
  // An id reads as mode, map and stage. 101003 ends its map, so 102001 follows; 102002 ends mode
  // 1, so 201001 follows. Where nothing follows, the lookup gives null, written here as 0.
  const std::pair<int, int> cases[] = {{101000, 101001}, {101003, 102001}, {102002, 201001},
                                       {201001, 0},      {107001, 0},      {0, 0}};
  for (const auto& [stage, expected] : cases) {
    const CampaignStageData* next = GetCampaignConfigCollection()->GetNextStage(stage);
    EXPECT_EQ(next ? next->stage : 0, expected) << stage;
  }
  EXPECT_EQ(GetCampaignConfigCollection()->GetStageMax(), 201001);
}

TEST_F(TablesTest, StatesFollowTheLastStagePassed) {
  const CampaignConfigCollection& campaign = *GetCampaignConfigCollection();
  const auto stage = [&](int id) { return campaign.GetStageCampaignWithStageId(id)->GetState(); };
  const auto map = [&](int id) { return campaign.GetMapCampaignConfigWithStageId(id)->GetState(); };
  const auto mode = [&](int id) { return campaign.GetModeCampaignWithId(id)->GetStateWithModeId(); };

  // The stage set here is itself still Opening, and the one before it is Completed. A map differs:
  // once its last stage, 101003, is set, the map is Completed and the next one opens.
  GetModule<PlayerCampaign>().SetLastStagePass(101002);
  EXPECT_THAT((std::array{stage(101001), stage(101002), stage(101003)}),
              ElementsAre(StageState::Completed, StageState::Opening, StageState::Lock));
  EXPECT_THAT((std::array{map(101001), map(102001)}), ElementsAre(MapState::Opening, MapState::Lock));
  EXPECT_THAT((std::array{mode(1), mode(2)}), ElementsAre(ModeState::Opening, ModeState::Lock));

  GetModule<PlayerCampaign>().SetLastStagePass(101003);
  EXPECT_THAT((std::array{map(101001), map(102001)}), ElementsAre(MapState::Completed, MapState::Opening));
  // Far above the highest stage, 201001: mode 1 then reports CommingSoon instead of Completed.
  GetModule<PlayerCampaign>().SetLastStagePass(100'000'500);
  EXPECT_EQ(mode(1), ModeState::CommingSoon);
}

TEST_F(TablesTest, TheTutorialTeachesWithOneHero) {
  for (const char* id : {"20001", "20006"})
    Assets().Define(std::string("GamePlay/Ally/") + id, R"({"name": "hero"})");
  // Pointers are compared, so in steps 3 and 4 the lookup of 20001 must return the very template
  // of 20006.
  const Template* golem = GetAllyWithId(20006);
  for (int step = 1; step <= 5; ++step) {
    GetModule<PlayerTutorial>().SetStep(step);
    EXPECT_EQ(GetAllyWithId(20001) == golem, step == 3 || step == 4) << step;
  }
}

TEST_F(TablesTest, PricesGrowByWholeSteps) {
  const UpgradeItemData& upgrade = GetUpgradeItemCollection()->dataGroups;
  EXPECT_EQ(upgrade.GetPrices(5).at(0).number, 110);
  EXPECT_EQ(upgrade.GetMaxLevel(3), 30);
  // The growth of 10.5 counts as 10 for each step: 50 + 2 * 10 = 70. Keeping the fraction until
  // the end would give 71.
  EXPECT_EQ((SellItemData{2, {.resNumber = 50}, 10.5f}.GetPrice().number), 70);
}

TEST(Tables, LookupsBeyondTheRowsFallBack) {
  LevelGamePlayCollection waves;
  waves.dataGroups = {{101001, {{1}}}, {101002, {{1}, {2}, {3}}}};
  EXPECT_EQ(waves.GetGamePlayData(101001).stage, 101001);
  // 101005 has no row and gets the last one, whose three rounds tell it from the first. Round 4
  // falls back to round 3 in the same way.
  EXPECT_EQ(waves.GetGamePlayData(101005).GetDataRound(2).round, 2);
  EXPECT_EQ(waves.GetGamePlayData(101005).GetDataRound(4).round, 3);

  AdsConfigCollection ads;
  ads.dataGroups = {{1}, {2}, {3}};
  EXPECT_EQ(ads.GetAdsConfigData(7)->id, 3);

  ChestDailyQuestCollection chests;
  chests.dataGroups = {{1, {}, 20}, {2, {}, 50}};
  // A range is the distance from the row before: 20 - 0, then 50 - 20 = 30. Id 3 has no row and
  // gets 100.
  for (const auto& [id, range] : {std::pair{1, 20}, {2, 30}, {3, 100}})
    EXPECT_EQ(chests.GetRangePoint(id), range);

  LevelConfigCollection levels;
  levels.dataGroups = {{0, 1}, {100, 2}, {300, 3}};
  // A row holds the experience at which its level starts, so 99 is still level 1. Values below the
  // first row also get level 1.
  for (const auto& [exp, level] : {std::pair{-1, 1}, {99, 1}, {100, 2}, {300, 3}})
    EXPECT_EQ(levels.GetCurrentLevelConfig(exp).level, level);
  EXPECT_FALSE(levels.GetNextLevelConfig(300));
}

TEST(Tables, WhatWouldBreakTheGameIsRejected) {
  EXPECT_THROW(FromJson<StaminaConfigData>(R"({"maxStamina": 1, "timeInterval": 0, "staminaBonus": 1})"),
               DataError);
  EXPECT_THROW(FromJson<LevelGamePlayData>(R"({"stage": 1, "dataRounds": []})"), DataError);
  CampaignRequireConfigCollection costs;
  costs.dataGroups = {{101001}, {101001}};
  EXPECT_THROW(costs.Convert(), DataError);
}

// Uses each weight's position as the entry's id, so that a drawn resId can index a list of hits.
GachaSubData Group(int id, const std::vector<int>& weights) {
  GachaSubData group{id};
  for (const int weight : weights)
    group.subDatas.push_back({ResourceType::ItemType, static_cast<int>(group.subDatas.size()), weight});
  return group;
}

TEST(Gacha, OverEveryRollChancesEqualWeights) {
  for (const std::vector<int>& weights : {std::vector{5, 1}, {1, 1, 1}, {0, 10}, {3, 0, 2, 0}}) {
    const GachaSubData group = Group(0, weights);
    GachaData pack;
    for (const int weight : weights)
      pack.rewardGroup.push_back(Group(static_cast<int>(pack.rewardGroup.size()), {weight}));
    std::vector<int> entries(weights.size()), groups(weights.size());
    // Takes each roll below the total weight once, leaving nothing to chance. For {3, 0, 2, 0},
    // rolls 0 to 4 must hit entry 0 three times and entry 2 twice.
    for (int roll = 0; roll < group.GetWeight(); ++roll) ++entries.at(group.RewardAt(roll).resId);
    for (int roll = 0; roll < pack.GetWeight(); ++roll) ++groups.at(pack.GroupIdAt(roll));
    EXPECT_EQ(entries, weights);
    EXPECT_EQ(groups, weights);
  }
}

TEST_F(TablesTest, ADrawReachesTheRarestEntryAndNoWeightlessOne) {
  GachaData pack;
  pack.rewardGroup = {Group(7, {0}), Group(8, {0, 5, 1})};
  std::map<int, int> drawn;
  for (int i = 0; i < 60; ++i) {
    for (const Reward& reward : pack.GetGacha10()) drawn[reward.resId] += static_cast<int>(reward.resNumber);
  }
  // Both weightless entries have id 0, so a single draw of either would bring this sum below 600.
  EXPECT_EQ(drawn[1] + drawn[2], 600);
  // One part in six of 600 draws is 100, with a standard deviation of about 9, so chance alone
  // hardly leaves this range.
  EXPECT_NEAR(drawn[2], 100, 40);
  EXPECT_EQ(pack.GetRewardList().size(), 3u);
}

}  // namespace
}  // namespace mergehold
