/*
 * Walks the game's real tables and follows each reference from a row to rewards, icons, texts and
 * other tables. ExpectShowable and ExpectText hold the common checks, and each test adds what its
 * own table needs. The tests also compare totals, such as stages reached, ids drawn and products
 * sold, because checks on single rows cannot show that a row is left out or used twice.
 * SCOPED_TRACE puts the stage or reward id into a failure message.
 */
#include <set>

#include "framework/localization/localization.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/table_types.h"
#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "game_test.h"

namespace mergehold {
namespace {

using namespace LoadResourceController;

/// The tables that ship: whatever one of them names must exist in the others, the art and the texts.
class ContentTest : public EngineTest {
 protected:
  ContentTest() { Localization::Current().SetLocalCultureInfo({"en"}); }

  static void ExpectText(std::string_view sheet, std::string_view prefix, int id) {
    // A text that starts with "#" counts as missing.
    EXPECT_THAT(Localization::Current().Get(sheet, fmt::format("{}{}", prefix, id)),
                testing::Not(testing::StartsWith("#")));
  }

  static void ExpectShowable(const std::vector<Reward>& rewards) {
    EXPECT_FALSE(rewards.empty());
    for (const auto& [type, id, number] : rewards) {
      SCOPED_TRACE(id);
      EXPECT_GT(number, 0);
      EXPECT_TRUE(GetIconResource(type, id));
      if (type == ResourceType::ItemType) {
        const ItemResource item(type, id, 1, 0, 0);
        // An item must be known and its rarity must have an entry in the sell table.
        EXPECT_TRUE(item.IsKnown() && GetSellItemCollection()->GetSellData(item.rarity));
        ExpectText("item", "item_", id);
      } else if (type == ResourceType::CharacterType) {
        // Each hero must have exactly six stats, even if it is only offered as a reward.
        EXPECT_EQ(CharacterResource(type, id, 1, 1).characterStats.size(), 6u);
        EXPECT_TRUE(GetRecruitDetailCharacterCollection()->GetDetailCharacterData(id));
        ExpectText("hero_name", "hero_", id);
      } else {
        // Every other reward type is looked up as money.
        ExpectText("money", "describe_", id);
      }
    }
  }
};

TEST_F(ContentTest, EveryStageCanBeReachedPaidForAndFought) {
  size_t reached = 0;
  // 101000 stands just before the first stage of map 1. Each step asks for the row after the last
  // one, and a null row ends the walk.
  for (int last = 101000; const CampaignStageData* row = GetCampaignConfigCollection()->GetNextStage(last);
       last = row->stage) {
    SCOPED_TRACE(row->stage);
    ++reached;
    ExpectShowable(row->rewards);
    EXPECT_TRUE(GetCampaignRequireConfigCollection()->GetCampaignRequireData(row->stage));
    EXPECT_TRUE(GetCampaignMapIcon(CampaignMapConfig::GetMapId(row->stage)));
    ExpectText("map", "map_", CampaignMapConfig::GetMapId(row->stage));
    const LevelGamePlayData& waves = GetLevelGamePlayCollection()->GetGamePlayData(row->stage);
    // The lookup returns a reference and cannot report a miss with null, so the row's own stage
    // number is compared.
    EXPECT_EQ(waves.stage, row->stage);
    bool hasBoss = false;
    for (const DataARound& round : waves.dataRounds) {
      for (const EnemyData& enemy : round.enemies) {
        hasBoss |= enemy.isBoss;
        EXPECT_GT(enemy.GetEnemyResource()->characterStats.at(StatType::Speed).baseStat.Value(), 0);
      }
    }
    // This holds in both directions: 101005 must have a boss and 101004 must not.
    EXPECT_EQ(hasBoss, row->stage % 5 == 0);
  }
  // The walk follows the links between stages, so a row that no stage leads to makes this count
  // too small.
  EXPECT_EQ(reached, GetCampaignConfigCollection()->dataGroups.size());
  EXPECT_EQ(UtilityManager::FormatCampaignStageToLocalize(102003), "Map 2 - Stage 3");
}

TEST_F(ContentTest, EveryHeroAndItemCanBeDrawn) {
  std::set<int> ids;
  for (const GachaData& pack : GetGachaConfigCollection()->dataGroups) {
    ExpectShowable(pack.GetRewardList());
    ExpectText("shop", "gacha_pack_", pack.id);
    EXPECT_TRUE(GetGachaIcon(pack.id) && GetGachaBackground(pack.id));
    // The set counts an id once, even if several packs offer it.
    for (const Reward& reward : pack.GetRewardList()) ids.insert(reward.resId);
  }
  // The range includes both ends, hence the 1.
  const size_t heroes = CharacterId::kLastHero - CharacterId::kFirstHero + 1;
  // Equality means that each hero and item turns up in some pack and nothing else does. It also
  // needs hero and item ids that do not overlap, or the set would be smaller than the sum.
  EXPECT_EQ(ids.size(), heroes + GetItemStat()->dataGroups.size());
}

TEST_F(ContentTest, EveryShopPackHasItsPictureNameAndProduct) {
  // Checks the packs of one shop and returns how many there are, so that the caller can compare
  // the sum with the products.
  const auto check = [](const ShopBase* shop, const Sprite* (*icon)(int), std::string_view prefix) {
    for (int index = 0; index < std::ssize(shop->dataGroups); ++index) {
      ExpectShowable(shop->dataGroups[index].rewards);
      EXPECT_TRUE(icon(index));
      // Icons are numbered from 0 and texts from 1, so index 0 goes with "gem_pack_1".
      ExpectText("shop", prefix, index + 1);
    }
    return shop->dataGroups.size();
  };
  const size_t packs = check(GetShopWithType<ShopRawPackCollection>(), GetRawPackIcon, "gem_pack_") +
                       check(GetShopWithType<ShopBundleCollection>(), GetBundleItemIcon, "bundle_pack_");
  std::set<std::string> products;
  GetShopAllDataCollection()->AddConsumableIds([&](const std::string& id) { products.insert(id); });
  // Two packs with the same product id would collapse into one entry and make the set too small.
  EXPECT_EQ(products.size(), packs);
}

TEST_F(ContentTest, TheDailyQuestsCanFillEveryChest) {
  int64_t points = 0;
  for (const DailyQuestData& quest : GetDailyQuestCollection()->dataGroups) {
    ExpectShowable(quest.rewards);
    // Quest ids start at 0 and their texts at 1.
    ExpectText("quest", "describe_dl_", quest.id + 1);
    for (const Reward& reward : quest.rewards)
      points += reward.resId == MoneyType::DailyQuestPoint ? reward.resNumber : 0;
  }
  for (const ChestDailyQuestData& chest : GetChestDailyQuestCollection()->dataGroups) {
    ExpectShowable(chest.rewards);
    // Each chest is compared with the full total, as its requirement is a threshold and opening a
    // chest does not use up points.
    EXPECT_LE(chest.requiredPoint, points);
  }
  for (const DailyRewardData& day : GetDailyReward()->dataGroups) ExpectShowable(day.rewards);
  for (const AdsConfigData& ad : GetAdsConfigCollection()->dataGroups) ExpectShowable(ad.rewards);
}

}  // namespace
}  // namespace mergehold
