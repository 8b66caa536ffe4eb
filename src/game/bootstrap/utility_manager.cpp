#include "game/bootstrap/utility_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/context/context.h"
#include "framework/context/update_system.h"
#include "framework/localization/localization.h"
#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/config/stat_tables.h"
#include "game/player/player_ads.h"
#include "game/player/player_campaign.h"
#include "game/player/player_character.h"
#include "game/player/player_daily_reward.h"
#include "game/player/player_gacha.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"
#include "game/player/player_recruit_hero.h"
#include "game/player/player_setting.h"
#include "game/player/player_shop.h"
#include "game/player/player_time.h"
#include "game/player/player_tutorial.h"
#include "game/quests/player_daily_quest.h"
#include "game/quests/publisher_service.h"

namespace mergehold {
namespace {

/// Reads every record now, so that a damaged one is set aside, and the player told, as the game starts rather
/// than whenever a screen first needs it. The wallet comes first: a new one announces its first balances, and
/// a listener must not ask for it while it is half built.
template <class... Modules>
void LoadModules() {
  (DataPlayer::GetModule<Modules>(), ...);
}

void LoadEveryModule() {
  LoadModules<PlayerMoney, PlayerInventory, PlayerCharacter, PlayerShop, PlayerDailyReward, PlayerGacha,
              PlayerAds, PlayerRecruitHero, PlayerCampaign, PlayerDailyQuest, PlayerTime, PlayerSetting,
              PlayerTutorial>();
}

}  // namespace

void UtilityManager::Describe(Fields<UtilityManager>& fields) {
  fields.Optional("registersServices", &UtilityManager::registersServices);
}

void UtilityManager::OnCreate() {
  if (!ClaimPersistentInstance()) return;
  if (registersServices) {
    IServiceContainer& services = Context::Current().GetContainer();
    services.Register(Runtime::Get<GlobalUpdateSystem>());
    Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(SystemLanguage::English));
    services.Register(Localization::Current());
  }
  PublisherService::Register();
  LoadEveryModule();
}

void UtilityManager::OnUpdate() { Runtime::Get<GlobalUpdateSystem>().OnUpdate(Time::Delta()); }

std::string UtilityManager::FormatNumber(int64_t value) {
  if (value < 1'000) return std::to_string(value);
  const auto amount = static_cast<float>(value);
  const auto inUnits = [amount](float unit, char suffix) {
    return fmt::format("{}{}", static_cast<int64_t>(amount / unit), suffix);
  };
  // Tested on the float, so that an amount which rounds up to a billion never reads "1000M".
  if (amount >= 1e9f) return inUnits(1e9f, 'B');
  return value >= 1'000'000 ? inUnits(1e6f, 'M') : inUnits(1e3f, 'K');
}

std::string UtilityManager::FormatCampaignStageToLocalize(int stage) {
  return fmt::format("{} {} - {} {}", R::map::map_only(), CampaignMapConfig::GetMapId(stage),
                     R::map::stage_only(), CampaignStageData::GetStageIndex(stage));
}

int UtilityManager::GetRandomAllyId() {
  return Random::Range(CharacterId::kFirstHero, CharacterId::kLastHero + 1);
}

int UtilityManager::GetRandomEnemyId() {
  return Random::Range(CharacterId::kFirstEnemy, CharacterId::kDragon);
}

int UtilityManager::RollRandomAlly() {
  const auto lineUp = DataPlayer::GetModule<PlayerCharacter>().GetAllHeroFoundationList();
  const auto rarityOf = [](const CharacterPtr& hero) {
    return LoadResourceController::GetCharacterStat()->GetItemStatDataWithItemId(hero->id)->rarity;
  };
  int sum = 0;
  for (const CharacterPtr& hero : lineUp) sum += rarityOf(hero);
  // The roll includes both ends, which gives the first hero of the line-up one chance more than its rarity.
  int roll = Random::Range(0, sum + 1);
  for (const CharacterPtr& hero : lineUp) {
    roll -= rarityOf(hero);
    if (roll <= 0) return hero->id;
  }
  return GetRandomAllyId();
}

}  // namespace mergehold
