/*
 * Hands the game's configuration table classes to a `TableTypes` as template arguments, so the
 * caller passes no table objects.
 */
#include "game/config/table_types.h"

namespace mergehold {

// A new table class must be named in one of these calls; including its header alone does not
// register it.
void AddGameTables(TableTypes& types) {
  types.Add<CampaignConfigCollection, CampaignRequireConfigCollection, StaminaConfigCollection>();
  types.Add<CharacterStatCollection, CharacterStatConfigCollection, CharacterLevelCollection>();
  types.Add<EnemyStatCollection, EnemyStatConfigCollection, LevelGamePlayCollection, GamePlayCommonConfig>();
  types.Add<ItemStatCollection, StatConfigCollection, UpgradeItemCollection, SellItemCollection>();
  types.Add<ShopAllDataCollection, ShopRawPackCollection, ShopBundleCollection, GachaCollection>();
  types.Add<DailyQuestCollection, ChestDailyQuestCollection, DailyRewardCollection, AdsConfigCollection>();
  types.Add<LevelConfigCollection, RecruitHeroCollection, RecruitDetailCharacterCollection>();
}

}  // namespace mergehold
