// The catalogue through which the game reaches its assets.
#pragma once

#include "engine/assets/asset_store.h"
#include "game/audio/sound_types.h"
#include "game/config/battle_object_types.h"
#include "game/economy/resource.h"

namespace mergehold {

// Only pointers to these types appear below, so declaring them is enough and keeps their headers
// out of every file that includes this one. Code that looks inside an asset includes its defining
// header.
class Template;
struct Sprite;
struct AudioClip;

// A caller that reads rows from a table needs that table's own header as well, because through
// this one the type is incomplete and cannot be dereferenced.
struct AdsConfigCollection;
struct CampaignConfigCollection;
struct CampaignRequireConfigCollection;
struct CharacterLevelCollection;
struct CharacterStatCollection;
struct CharacterStatConfigCollection;
struct ChestDailyQuestCollection;
struct DailyQuestCollection;
struct DailyRewardCollection;
struct DefineCollection;
struct EnemyStatCollection;
struct EnemyStatConfigCollection;
struct GachaCollection;
struct GamePlayCommonConfig;
struct ItemStatCollection;
struct LevelConfigCollection;
struct LevelGamePlayCollection;
struct RecruitDetailCharacterCollection;
struct RecruitHeroCollection;
struct SellItemCollection;
struct ShopAllDataCollection;
struct ShopBase;
struct StaminaConfigCollection;
struct StatConfigCollection;
struct UpgradeItemCollection;

/// Each asset is loaded at its first request and lives as long as the run. A missing one is null.
namespace LoadResourceController {

// With no fileName, path is the complete path. Otherwise the two are joined by a slash:
// "Collection/item" and "sell_item" give "Collection/item/sell_item". The result belongs to the
// asset store, so callers must not delete it.
template <class T>
const T* LoadFromResource(std::string_view path, std::string_view fileName = {}) {
  return fileName.empty() ? Assets().Load<T>(path) : Assets().Load<T>(fmt::format("{}/{}", path, fileName));
}

/// Every asset below a folder that holds only assets of type `T`.
template <class T>
std::vector<const T*> LoadFromResources(std::string_view folder) {
  std::vector<const T*> assets;
  // The paths come back from List complete, so they go to Load without the folder in front.
  // Results are stored unchecked and in the order listed; an empty listing gives an empty vector.
  for (const std::string& path : Assets().List(folder)) assets.push_back(Assets().Load<T>(path));
  return assets;
}

// Returns shared ownership instead of borrowed pointers, so the caller decides how long it holds
// each copy. Suits data that is needed once and should not stay for the whole run.
template <class T>
std::vector<std::shared_ptr<const T>> LoadFromResourcesWithNoCache(std::string_view folder) {
  std::vector<std::shared_ptr<const T>> assets;
  // LoadAfresh takes the place of Load here, and this is the only difference in how the folder is
  // walked.
  for (const std::string& path : Assets().List(folder)) assets.push_back(Assets().LoadAfresh<T>(path));
  return assets;
}

// ---- Tables ----

const CampaignConfigCollection* GetCampaignConfigCollection();
const CampaignRequireConfigCollection* GetCampaignRequireConfigCollection();
const StaminaConfigCollection* GetStaminaConfigCollection();
const CharacterStatCollection* GetCharacterStat();
const CharacterStatConfigCollection* GetCharacterConfigCollection();
const EnemyStatCollection* GetEnemyStat();
const EnemyStatConfigCollection* GetEnemyConfigCollection();
const CharacterLevelCollection* GetCharacterLevelCollection();
const ItemStatCollection* GetItemStat();
const StatConfigCollection* GetStatConfigCollection();
const UpgradeItemCollection* GetUpgradeItemCollection();
const SellItemCollection* GetSellItemCollection();
const ShopAllDataCollection* GetShopAllDataCollection();
const AdsConfigCollection* GetAdsConfigCollection();
const DailyQuestCollection* GetDailyQuestCollection();
const ChestDailyQuestCollection* GetChestDailyQuestCollection();
const DailyRewardCollection* GetDailyReward();
const LevelConfigCollection* GetLevelConfigCollection();
const RecruitHeroCollection* GetRecruitHeroCollection();
const RecruitDetailCharacterCollection* GetRecruitDetailCharacterCollection();
const GachaCollection* GetGachaConfigCollection();
const LevelGamePlayCollection* GetLevelGamePlayCollection();
const GamePlayCommonConfig* GetGamePlayCommonConfig();
const DefineCollection* GetDefineCollection();

// Null when the shop table itself is missing. The result is the base type, so prefer the template
// overload when the concrete type is known.
const ShopBase* GetShopWithType(const std::type_info& type);
// T must be a complete type derived from ShopBase, and ShopBase must be complete too, where this
// is used; the forward declaration above does not suffice for the cast.
template <class T>
const T* GetShopWithType() {
  // The search uses the type T exactly as named. The cast yields null both for a null result and
  // for a shop that is not a T, so callers have a single case to check.
  return dynamic_cast<const T*>(GetShopWithType(typeid(T)));
}

// ---- Sprites ----

const Sprite* GetItemIcon(int id);
const Sprite* GetCharacterItem(int id);
const Sprite* GetMoneyIcon(int id);
// Takes a rarity where most sprite getters take an id. Both are plain ints, so the compiler will
// not catch an item id passed by mistake.
const Sprite* GetFrameWithRarity(int rarity);
const Sprite* GetFrameItemToolTip(int rarity);
// Takes the index of the picture, which need not equal the id of the pack that shows it.
const Sprite* GetRawPackIcon(int index);
const Sprite* GetBundleItemIcon(int index);
const Sprite* GetGachaIcon(int id);
const Sprite* GetGachaBackground(int id);
const Sprite* GetStatIcon(int id);
const Sprite* GetCampaignModeIcon(int id);
const Sprite* GetCampaignMapIcon(int id);
const Sprite* GetCurrencyIcon(int id);
/// Null for an unknown type.
const Sprite* GetIconResource(ResourceType type, int id);

// ---- Widgets: pass the template to `Instantiate<T>` ----

const Template* GetIconView();
const Template* GetMoneyBarView();
const Template* GetMoneyBarRequireView();
const Template* GetRequireIconView();
const Template* GetStatView();
const Template* GetStatItemView();
const Template* GetStatModifierView();
const Template* GetShowStatModifier();
const Template* GetTimeBarView();
const Template* GetRawPackView();
const Template* GetBundleItemView();
const Template* GetGachaTab();
const Template* GetGachaView();
const Template* GetGachaHeroView();
const Template* GetIconViewInGacha();
const Template* GetCampaignModeView();
const Template* GetCampaignMapView();
const Template* GetCampaignStageView();
const Template* GetDailyRewardView();
const Template* GetDailyQuestView();
const Template* GetChestDailyQuestView();
const Template* GetLanguageSubView();

// ---- Audio ----

const AudioClip* GetSoundUI(SoundUI soundType);
// Each kind of sound has its own enumeration and its own folder, so equal names in two of them do
// not clash.
const AudioClip* GetSoundGamePlay(SoundGamePlay soundType);
const AudioClip* GetMusic(MusicType musicType);

// ---- Battle objects and tutorial steps ----

const Template* GetProjectileWithId(int id, ProjectileType type);
// Type comes first here but second in GetProjectileWithId. The enumeration types make a swapped
// call fail to compile if they are scoped.
const Template* GetEffect(EffectType type, int id);
const Template* GetEnemyWithId(int id);
/// While the tutorial teaches rolling and merging, every id gives the golem, so that any two heroes merge.
const Template* GetAllyWithId(int id);
// Step is a plain number that goes into the path, not a TutorialStep value.
const Template* GetTutorialWithStep(int step);

}  // namespace LoadResourceController
}  // namespace mergehold
