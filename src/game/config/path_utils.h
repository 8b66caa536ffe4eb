// The resource path of every asset in the catalogue; "{}" stands for an id or a name.
#pragma once

#include <string_view>

namespace mergehold::PathUtils {

// These paths have no placeholder and are passed to LoadFromResource as they are. They carry no
// file extension and use forward slashes. Moving or renaming an asset means changing its string
// here, and nothing at compile time shows that the two have drifted apart.
inline constexpr std::string_view campaignConfig = "Collection/campaign/campaign_config";
inline constexpr std::string_view campaignRequireConfig = "Collection/campaign/campaign_require_config";
inline constexpr std::string_view campaignStaminaConfig = "Collection/campaign/stamina_config";
inline constexpr std::string_view characterStats = "Collection/character/character_stats";
inline constexpr std::string_view characterConfig = "Collection/character/character_config";
inline constexpr std::string_view enemyStats = "Collection/character/enemy_stats";
inline constexpr std::string_view enemyConfig = "Collection/character/enemy_config";
inline constexpr std::string_view characterLevel = "Collection/character/character_level";
inline constexpr std::string_view itemStats = "Collection/item/item_stats";
inline constexpr std::string_view statConfig = "Collection/item/stat_config";
inline constexpr std::string_view upgradeItem = "Collection/item/upgrade_item";
inline constexpr std::string_view sellItem = "Collection/item/sell_item";
inline constexpr std::string_view allShopDataCollection = "Collection/shop/all_shop_data";
inline constexpr std::string_view adsConfig = "Collection/ads/ads_config";
inline constexpr std::string_view dailyQuestConfig = "Collection/daily_quest/daily_quest";
inline constexpr std::string_view chestDailyQuestConfig = "Collection/daily_quest/chest_daily_quest";
inline constexpr std::string_view dailyReward = "Collection/daily_reward/daily_reward";
inline constexpr std::string_view levelConfig = "Collection/user/level_config";
inline constexpr std::string_view recruitConfig = "Collection/recruit_hero/recruit_config";
inline constexpr std::string_view recruitCharacterConfig = "Collection/recruit_hero/recruit_character";
inline constexpr std::string_view gachaConfig = "Collection/gacha/gacha_config";
inline constexpr std::string_view levelGamePlayConfig = "GamePlayCollection/level_gameplay_config";
inline constexpr std::string_view gamePlayCommonConfig = "GamePlayCollection/gameplay_common_config";
inline constexpr std::string_view defineCollection = "Collection/define_collection";

// Patterns with a placeholder must stay constexpr, because LoadWith has fmt check them at compile
// time. A pattern that asks for more arguments than the getter gives does not compile, but one
// that loses its placeholder does, and would then name the same path for every id.
inline constexpr std::string_view iconItems = "IconItems/{}";
inline constexpr std::string_view iconCharacters = "IconCharacters/{}";
inline constexpr std::string_view iconCoins = "IconCoins/{}";
// Filled with a rarity, as is the tooltip frame below, so each folder needs one sprite per rarity
// in use.
inline constexpr std::string_view iconFrames = "IconFrames/{}";
inline constexpr std::string_view iconFrameToolTipItems = "IconFrameToolTipItems/{}";
// Filled with an index supplied by the caller, as is the bundle pattern below.
inline constexpr std::string_view iconRawPacks = "IconRawPacks/{}";
inline constexpr std::string_view iconBundleItems = "IconBundleItems/{}";
inline constexpr std::string_view iconGachas = "IconGachas/{}";
inline constexpr std::string_view backgroundGacha = "BackgroundGacha/{}";
inline constexpr std::string_view iconStats = "IconStats/{}";
inline constexpr std::string_view iconCampaignMode = "IconCampaignMode/{}";
inline constexpr std::string_view iconCampaignMap = "IconCampaignMap/{}";
inline constexpr std::string_view iconCurrencies = "iconCurrencies/{}";

// One fixed path per widget, loaded as a Template. Without placeholders, these go to
// LoadFromResource and skip formatting.
inline constexpr std::string_view iconView = "Prefabs/icon_view";
inline constexpr std::string_view moneyBarView = "Prefabs/money_bar_view";
inline constexpr std::string_view moneyBarRequireView = "Prefabs/money_bar_require_view";
// The constant says item while its path and its getter, GetRequireIconView, say icon. The string
// is what has to match the asset.
inline constexpr std::string_view requireItemView = "Prefabs/require_icon_view";
inline constexpr std::string_view statView = "Prefabs/stat_view";
inline constexpr std::string_view statItemView = "Prefabs/stat_item_view";
inline constexpr std::string_view statModifierView = "Prefabs/stat_modifier_view";
inline constexpr std::string_view showStatModifer = "Prefabs/show_stat_modifier";
inline constexpr std::string_view timeBarView = "Prefabs/time_bar_view";
inline constexpr std::string_view rawPackView = "Prefabs/raw_pack_view";
inline constexpr std::string_view bundleItemView = "Prefabs/bundle_item_view";
inline constexpr std::string_view gachaTab = "Prefabs/gacha_tab";
inline constexpr std::string_view gachaView = "Prefabs/gacha_view";
inline constexpr std::string_view gachaHeroView = "Prefabs/gacha_hero_view";
inline constexpr std::string_view iconViewInGacha = "Prefabs/icon_view_in_gacha";
inline constexpr std::string_view campaignModeView = "Prefabs/campaign_mode_view";
inline constexpr std::string_view campaignMapView = "Prefabs/campaign_map_view";
inline constexpr std::string_view campaignStageView = "Prefabs/campaign_stage_view";
inline constexpr std::string_view dailyRewardView = "Prefabs/daily_reward_view";
inline constexpr std::string_view dailyQuestView = "Prefabs/daily_quest_view";
inline constexpr std::string_view chestDailyQuestView = "Prefabs/chest_daily_quest_view";
inline constexpr std::string_view languageSubView = "Prefabs/language_sub_view";

// The three audio patterns receive names already turned to lower case, so the files must be lower
// case even though the folders are not. On a file system that tells cases apart, a capital letter
// in the file name would hide the clip.
inline constexpr std::string_view soundUIPath = "Audio/SoundUI/{}";
inline constexpr std::string_view soundGamePlayPath = "Audio/SoundGamePlay/{}";
inline constexpr std::string_view musicPath = "Audio/Music/{}";
// Takes the projectile type's name first and then the id. The name is not lowered, so the asset
// keeps the spelling that NameOf gives. Both arguments are needed, since the same id may occur
// under several types.
inline constexpr std::string_view projectTile = "GamePlay/Projectile/{}_{}";
// Also a name and an id, but here the name arrives in lower case.
inline constexpr std::string_view effectPath = "Effect/{}_{}";
inline constexpr std::string_view enemyPath = "GamePlay/Enemy/{}";
// During the rolling and merging steps of the tutorial this is filled with one fixed hero id,
// whichever ally was asked for.
inline constexpr std::string_view allyPath = "GamePlay/Ally/{}";
// The step number follows the fixed prefix without leading zeros, so step 4 is "Tutorial/step_4".
inline constexpr std::string_view tutorialPath = "Tutorial/step_{}";

}  // namespace mergehold::PathUtils
