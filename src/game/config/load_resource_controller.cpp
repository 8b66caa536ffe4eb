/*
 * Maps ids, rarities and enumeration values to paths from PathUtils and asks the asset store for
 * what lies there. Tables and widgets have fixed paths and go straight to LoadFromResource, while
 * numbered or named assets pass through LoadWith, which fills in the pattern first. The getters
 * keep no state of their own and hand out borrowed pointers that can be null. A few do more than
 * map a path: GetIconResource chooses among the icon getters, GetShopWithType searches the shop
 * table, and GetAllyWithId depends on the player's tutorial progress.
 */
#include "game/config/load_resource_controller.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "framework/csv/define_collection.h"
#include "game/config/lower_case.h"
#include "game/config/path_utils.h"
#include "game/config/table_types.h"
#include "game/player/player_tutorial.h"

namespace mergehold::LoadResourceController {

namespace {

// An ally id like those passed to GetAllyWithId, so an asset must exist under allyPath with this
// number or the teaching steps get null.
constexpr int kTutorialHero = 20006;

// T is named by the caller and Args are deduced from the arguments alone. The format_string
// parameter is checked against them at compile time, so the pattern must be a constant expression,
// as the PathUtils constants are.
template <class T, class... Args>
const T* LoadWith(fmt::format_string<Args...> pattern, Args&&... args) {
  // The finished text goes in as the whole path; fileName stays empty, so nothing more is
  // appended.
  return LoadFromResource<T>(fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace

// The table getters share one form: the type read and the path must belong together, since the
// compiler cannot tell whether the data at a path fits the collection type.
const CampaignConfigCollection* GetCampaignConfigCollection() {
  return LoadFromResource<CampaignConfigCollection>(PathUtils::campaignConfig);
}
const CampaignRequireConfigCollection* GetCampaignRequireConfigCollection() {
  return LoadFromResource<CampaignRequireConfigCollection>(PathUtils::campaignRequireConfig);
}
const StaminaConfigCollection* GetStaminaConfigCollection() {
  return LoadFromResource<StaminaConfigCollection>(PathUtils::campaignStaminaConfig);
}
const CharacterStatCollection* GetCharacterStat() {
  return LoadFromResource<CharacterStatCollection>(PathUtils::characterStats);
}
const CharacterStatConfigCollection* GetCharacterConfigCollection() {
  return LoadFromResource<CharacterStatConfigCollection>(PathUtils::characterConfig);
}
const EnemyStatCollection* GetEnemyStat() {
  return LoadFromResource<EnemyStatCollection>(PathUtils::enemyStats);
}
const EnemyStatConfigCollection* GetEnemyConfigCollection() {
  return LoadFromResource<EnemyStatConfigCollection>(PathUtils::enemyConfig);
}
const CharacterLevelCollection* GetCharacterLevelCollection() {
  return LoadFromResource<CharacterLevelCollection>(PathUtils::characterLevel);
}
const ItemStatCollection* GetItemStat() { return LoadFromResource<ItemStatCollection>(PathUtils::itemStats); }
const StatConfigCollection* GetStatConfigCollection() {
  return LoadFromResource<StatConfigCollection>(PathUtils::statConfig);
}
const UpgradeItemCollection* GetUpgradeItemCollection() {
  return LoadFromResource<UpgradeItemCollection>(PathUtils::upgradeItem);
}
const SellItemCollection* GetSellItemCollection() {
  return LoadFromResource<SellItemCollection>(PathUtils::sellItem);
}
const ShopAllDataCollection* GetShopAllDataCollection() {
  return LoadFromResource<ShopAllDataCollection>(PathUtils::allShopDataCollection);
}
const AdsConfigCollection* GetAdsConfigCollection() {
  return LoadFromResource<AdsConfigCollection>(PathUtils::adsConfig);
}
const DailyQuestCollection* GetDailyQuestCollection() {
  return LoadFromResource<DailyQuestCollection>(PathUtils::dailyQuestConfig);
}
const ChestDailyQuestCollection* GetChestDailyQuestCollection() {
  return LoadFromResource<ChestDailyQuestCollection>(PathUtils::chestDailyQuestConfig);
}
// The name leaves out the word collection, but the result is the whole table of days and not the
// reward of the current one.
const DailyRewardCollection* GetDailyReward() {
  return LoadFromResource<DailyRewardCollection>(PathUtils::dailyReward);
}
const LevelConfigCollection* GetLevelConfigCollection() {
  return LoadFromResource<LevelConfigCollection>(PathUtils::levelConfig);
}
const RecruitHeroCollection* GetRecruitHeroCollection() {
  return LoadFromResource<RecruitHeroCollection>(PathUtils::recruitConfig);
}
const RecruitDetailCharacterCollection* GetRecruitDetailCharacterCollection() {
  return LoadFromResource<RecruitDetailCharacterCollection>(PathUtils::recruitCharacterConfig);
}
const GachaCollection* GetGachaConfigCollection() {
  return LoadFromResource<GachaCollection>(PathUtils::gachaConfig);
}
const LevelGamePlayCollection* GetLevelGamePlayCollection() {
  return LoadFromResource<LevelGamePlayCollection>(PathUtils::levelGamePlayConfig);
}
// Unlike its neighbours this loads a single configuration object, not a collection of rows.
const GamePlayCommonConfig* GetGamePlayCommonConfig() {
  return LoadFromResource<GamePlayCommonConfig>(PathUtils::gamePlayCommonConfig);
}
const DefineCollection* GetDefineCollection() {
  return LoadFromResource<DefineCollection>(PathUtils::defineCollection);
}

// Takes the runtime type of the wanted shop and leaves the search to the shop table. The template
// overload in the header calls this and casts the result to the concrete type.
const ShopBase* GetShopWithType(const std::type_info& type) {
  const ShopAllDataCollection* shops = GetShopAllDataCollection();
  // A missing shop table gives null, the same answer that callers get for a missing asset, so one
  // check covers both.
  return shops ? shops->GetShopWithType(type) : nullptr;
}

// The number is printed without padding, so id 7 asks for "IconItems/7".
const Sprite* GetItemIcon(int id) { return LoadWith<Sprite>(PathUtils::iconItems, id); }
const Sprite* GetCharacterItem(int id) { return LoadWith<Sprite>(PathUtils::iconCharacters, id); }
const Sprite* GetMoneyIcon(int id) { return LoadWith<Sprite>(PathUtils::iconCoins, id); }
// Frames are filed by rarity, not by item id, so items of equal rarity share one sprite.
const Sprite* GetFrameWithRarity(int rarity) { return LoadWith<Sprite>(PathUtils::iconFrames, rarity); }
const Sprite* GetFrameItemToolTip(int rarity) {
  return LoadWith<Sprite>(PathUtils::iconFrameToolTipItems, rarity);
}
const Sprite* GetRawPackIcon(int index) { return LoadWith<Sprite>(PathUtils::iconRawPacks, index); }
const Sprite* GetBundleItemIcon(int index) { return LoadWith<Sprite>(PathUtils::iconBundleItems, index); }
const Sprite* GetGachaIcon(int id) { return LoadWith<Sprite>(PathUtils::iconGachas, id); }
const Sprite* GetGachaBackground(int id) { return LoadWith<Sprite>(PathUtils::backgroundGacha, id); }
const Sprite* GetStatIcon(int id) { return LoadWith<Sprite>(PathUtils::iconStats, id); }
const Sprite* GetCampaignModeIcon(int id) { return LoadWith<Sprite>(PathUtils::iconCampaignMode, id); }
const Sprite* GetCampaignMapIcon(int id) { return LoadWith<Sprite>(PathUtils::iconCampaignMap, id); }
const Sprite* GetCurrencyIcon(int id) { return LoadWith<Sprite>(PathUtils::iconCurrencies, id); }

// The same number can name a different picture under each type, because each case reads from its
// own folder. Id 3 gives "IconCoins/3" for money but "IconItems/3" for an item.
const Sprite* GetIconResource(ResourceType type, int id) {
  switch (type) {
    case ResourceType::MoneyType:
      return GetMoneyIcon(id);
    case ResourceType::ItemType:
      return GetItemIcon(id);
    case ResourceType::CharacterType:
      return GetCharacterItem(id);
  }
  // With no default case, a compiler can warn when a new ResourceType lacks an icon here. Until a
  // case is added, such a value ends up at this null.
  return nullptr;
}

// These return the shared template and not a live widget. Callers instantiate it and leave the
// template itself unchanged, which the const pointer enforces.
const Template* GetIconView() { return LoadFromResource<Template>(PathUtils::iconView); }
const Template* GetMoneyBarView() { return LoadFromResource<Template>(PathUtils::moneyBarView); }
const Template* GetMoneyBarRequireView() {
  return LoadFromResource<Template>(PathUtils::moneyBarRequireView);
}
const Template* GetRequireIconView() { return LoadFromResource<Template>(PathUtils::requireItemView); }
const Template* GetStatView() { return LoadFromResource<Template>(PathUtils::statView); }
const Template* GetStatItemView() { return LoadFromResource<Template>(PathUtils::statItemView); }
const Template* GetStatModifierView() { return LoadFromResource<Template>(PathUtils::statModifierView); }
const Template* GetShowStatModifier() { return LoadFromResource<Template>(PathUtils::showStatModifer); }
const Template* GetTimeBarView() { return LoadFromResource<Template>(PathUtils::timeBarView); }
const Template* GetRawPackView() { return LoadFromResource<Template>(PathUtils::rawPackView); }
const Template* GetBundleItemView() { return LoadFromResource<Template>(PathUtils::bundleItemView); }
const Template* GetGachaTab() { return LoadFromResource<Template>(PathUtils::gachaTab); }
const Template* GetGachaView() { return LoadFromResource<Template>(PathUtils::gachaView); }
const Template* GetGachaHeroView() { return LoadFromResource<Template>(PathUtils::gachaHeroView); }
const Template* GetIconViewInGacha() { return LoadFromResource<Template>(PathUtils::iconViewInGacha); }
const Template* GetCampaignModeView() { return LoadFromResource<Template>(PathUtils::campaignModeView); }
const Template* GetCampaignMapView() { return LoadFromResource<Template>(PathUtils::campaignMapView); }
const Template* GetCampaignStageView() { return LoadFromResource<Template>(PathUtils::campaignStageView); }
const Template* GetDailyRewardView() { return LoadFromResource<Template>(PathUtils::dailyRewardView); }
const Template* GetDailyQuestView() { return LoadFromResource<Template>(PathUtils::dailyQuestView); }
const Template* GetChestDailyQuestView() {
  return LoadFromResource<Template>(PathUtils::chestDailyQuestView);
}
const Template* GetLanguageSubView() { return LoadFromResource<Template>(PathUtils::languageSubView); }

// The file name is the enumeration value's name in lower case, so renaming a value also changes
// the file that is looked for. A value named Click would need "Audio/SoundUI/click".
const AudioClip* GetSoundUI(SoundUI soundType) {
  return LoadWith<AudioClip>(PathUtils::soundUIPath, LowerCaseName(soundType));
}
const AudioClip* GetSoundGamePlay(SoundGamePlay soundType) {
  return LoadWith<AudioClip>(PathUtils::soundGamePlayPath, LowerCaseName(soundType));
}
const AudioClip* GetMusic(MusicType musicType) {
  return LoadWith<AudioClip>(PathUtils::musicPath, LowerCaseName(musicType));
}

// The path puts the type before the id, the reverse of the parameters. NameOf is used directly
// here, so the name keeps its own letter case, unlike in GetEffect.
const Template* GetProjectileWithId(int id, ProjectileType type) {
  return LoadWith<Template>(PathUtils::projectTile, NameOf(type), id);
}
// The type name is lowered before it goes into the path, and the id follows after an underscore.
const Template* GetEffect(EffectType type, int id) {
  return LoadWith<Template>(PathUtils::effectPath, LowerCaseName(type), id);
}
const Template* GetEnemyWithId(int id) { return LoadWith<Template>(PathUtils::enemyPath, id); }

// The answer depends on the tutorial step at the moment of the call, so the same id can give
// different templates over time. Code that holds on to a result across steps would keep the wrong
// one.
const Template* GetAllyWithId(int id) {
  const PlayerTutorial& tutorial = DataPlayer::GetModule<PlayerTutorial>();
  // Both steps count, since heroes rolled in the first must still match when they are merged in
  // the second.
  const bool teaching = tutorial.IsAt(TutorialStep::Roll) || tutorial.IsAt(TutorialStep::Merge);
  // Only the template is swapped. The caller's id is untouched, so anything else looked up by that
  // id still belongs to the hero asked for.
  return LoadWith<Template>(PathUtils::allyPath, teaching ? kTutorialHero : id);
}

// Step 2 asks for "Tutorial/step_2"; a step without an asset is null like any other missing one.
const Template* GetTutorialWithStep(int step) { return LoadWith<Template>(PathUtils::tutorialPath, step); }

}  // namespace mergehold::LoadResourceController
