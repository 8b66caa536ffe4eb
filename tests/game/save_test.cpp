/*
 * Pins down the text that each player module stores and what it makes of records that are damaged,
 * odd or out of range. Most tests write a record through Prefs, let GetModule load the module, and
 * then compare what the module shows with what the store holds. The two may differ on purpose:
 * values the tables do not know are hidden or clamped when read, yet stay in the record. A record
 * that cannot be read at all is moved to a key of its own and replaced by the default. Records
 * must be in place before the first GetModule of a run, because that call loads them.
 */
#include "game/bootstrap/utility_manager.h"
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
#include "game_test.h"

namespace mergehold {
namespace {

using SaveTest = GameTest;

// The comma fold creates the modules from left to right, each through its first GetModule.
template <class... Modules>
void Create() {
  (GetModule<Modules>(), ...);
}

void CreateAllModules() {
  Create<PlayerMoney, PlayerCharacter, PlayerInventory, PlayerCampaign, PlayerDailyQuest, PlayerDailyReward,
         PlayerGacha, PlayerRecruitHero, PlayerSetting, PlayerShop, PlayerTime, PlayerTutorial, PlayerAds>();
}

/// A store in memory that counts the changes of each key.
class CountingPreferences : public Preferences {
 public:
  // Counts changes for each key, not their content. A test clears it after the modules are
  // created, so that writing the defaults does not count.
  std::map<std::string, int, std::less<>> writes;

 protected:
  void OnChanged(const std::string& key) override { ++writes[key]; }
};

// The order of the members is that of the game's own output, since the tests compare stored
// records as text.
std::string HeroJson(int id) {
  return fmt::format(R"({{"level":1,"type":2,"id":{},"number":1,"FinalLevel":1}})", id);
}

std::string ItemJson(int inventoryId, int id) {
  return fmt::format(R"({{"inventoryId":{},"level":0,"type":1,"id":{},"number":1}})", inventoryId, id);
}

TEST_F(SaveTest, AFirstLaunchStoresExactlyTheDefaultRecords) {
  CreateAllModules();
  std::string items;
  // Twelve items go round the four item ids: i = 5 gives 5 % 4 * 1000 + 1001 = 2001. Inventory ids
  // run from 0 to 11.
  for (int i = 0; i < 12; ++i) items += (i ? "," : "") + ItemJson(i, i % 4 * 1000 + 1001);
  // Thirteen modules are created but only eight records appear; the other five write nothing until
  // something changes. In the inventory, "1" is the last inventory id handed out. It starts at 12,
  // so the first new item gets 13 and no item has 12.
  const Preferences::Values expected = {
      {"RESOURCE_DATA", R"({"0":[{"type":0,"id":0,"number":10000},{"type":0,"id":1,"number":0},)"
                        R"({"type":0,"id":3,"number":120},{"type":0,"id":4,"number":25},)"
                        R"({"type":0,"id":20,"number":0}]})"},
      {"INVENTORY_DATA", R"({"1":12,"2":[],"0":[)" + items + "]}"},
      {"CHARACTER_DATA",
       fmt::format(R"({{"1":20004,"2":{{}},"3":{},"0":[{},{},{},{},{}]}})", HeroJson(200001), HeroJson(20004),
                   HeroJson(20005), HeroJson(20006), HeroJson(20007), HeroJson(20010))},
      {"QUEST_DATA", R"({"0":{"1":{"0":0,"1":0,"2":1},"2":{"0":0,"1":0,"2":0}},"1":{}})"},
      {"SETTING_DATA", R"({"0":true,"1":true,"2":0})"},
      {"SHOP_DATA", R"({"0":{},"1":{},"2":{}})"},
      {"TIME_DATA", R"({"0":0})"},
      {"TUTORIAL", R"({"0":1})"}};
  // Comparing the whole store also catches a record that should not be there.
  EXPECT_EQ(Prefs().All(), expected);
}

TEST_F(SaveTest, TheSmallModulesKeepTheirFormatAndSurviveARestart) {
  // Comes before the stage on purpose: setting the flag does not write by itself, and the write
  // for stage 101003 takes it along.
  GetModule<PlayerCampaign>().SetAutoMerge();
  GetModule<PlayerCampaign>().SetLastStagePass(101003);
  GetModule<PlayerDailyReward>().AddDayReceived(1);
  GetModule<PlayerGacha>().SetLastTimeGacha1Free(2, kNewYear);
  GetModule<PlayerRecruitHero>().SetRecruitType(RecruitType::IsResearching);
  GetModule<PlayerRecruitHero>().SetIdHero(20001);
  GetModule<PlayerRecruitHero>().SetIdRate(2);
  GetModule<PlayerRecruitHero>().SetLastTime(5000);
  // This call switches the music over. It is on by default, so the record then holds false.
  GetModule<PlayerSetting>().SetOpenMusic();
  GetModule<PlayerShop>().AddBought(ShopEnum::RAW_PACK, 3);
  GetModule<PlayerShop>().AddBought(ShopEnum::BUNDLE, 5);
  GetModule<PlayerTime>().SetLastTimeOnline(kNewYear);
  GetModule<PlayerDailyQuest>().AddReceivedChest(2);
  // Adds to the step, which begins at 1, and so gives 3. The count of ads below works alike and
  // goes from 1 to 2.
  GetModule<PlayerTutorial>().AddStep(2);
  GetModule<PlayerAds>().AddAds(1);
  Restart();

  const std::pair<std::string_view, std::string_view> records[] = {
      {"CAMPAIGN_DATA", R"({"0":101003,"1":true})"},
      {"DAILY_REWARD_DATA", R"({"0":1,"1":{"1":1}})"},
      {"GACHA_DATA", R"("2":1704067200)"},
      {"RECRUIT_DATA", R"({"0":5000,"1":2,"2":false,"3":20001,"4":0,"5":0,"6":2})"},
      {"SETTING_DATA", R"({"0":false,"1":true,"2":0})"},
      {"SHOP_DATA", R"({"0":{},"1":{"5":1},"2":{"3":1}})"},
      {"QUEST_DATA", R"("1":{"2":true}})"},
      {"ADS_DATA", R"({"0":2})"}};
  // Some of the texts are only a part of their record, hence a search and not a comparison.
  for (const auto& [key, text] : records) EXPECT_THAT(Stored(key), HasSubstr(text));

  EXPECT_EQ(GetModule<PlayerCampaign>().GetLastStagePass(), 101003);
  EXPECT_TRUE(GetModule<PlayerDailyReward>().IsReceived(1));
  // The result is the time passed less the interval, 1 h - 24 h = -23 h, so a negative number
  // means there is still time to wait. An id without a stored time gives 0, as the next line
  // shows.
  EXPECT_EQ(GetModule<PlayerGacha>().GetRangeTime(2, kDay, kNewYear + kHour), -23 * kHour);
  EXPECT_EQ(GetModule<PlayerGacha>().GetRangeTime(1, kDay, kNewYear), 0);
  EXPECT_EQ(GetModule<PlayerRecruitHero>().GetIdHero(), 20001);
  EXPECT_FALSE(GetModule<PlayerSetting>().IsOpenMusic());
  // The last argument is the limit. One purchase is stored, so a limit of 1 is used up, while -1
  // means no limit.
  EXPECT_FALSE(GetModule<PlayerShop>().IsAvailableForBuying(ShopEnum::BUNDLE, 5, 1));
  EXPECT_TRUE(GetModule<PlayerShop>().IsAvailableForBuying(ShopEnum::BUNDLE, 5, -1));
  // Boot was not called and no clock runs, so the current time is the stored last time online.
  EXPECT_EQ(GetModule<PlayerTime>().GetCurrentTime(), kNewYear);
  EXPECT_TRUE(GetModule<PlayerDailyQuest>().IsReceivedChest(2));
  EXPECT_EQ(GetModule<PlayerTutorial>().GetStep(), 3);
  EXPECT_EQ(GetModule<PlayerAds>().GetAdsCount(), 2);
}

TEST_F(SaveTest, WalletHeroesAndEquipmentSurviveARestart) {
  Reward::RecieveManyRewards(std::vector<Reward>{{ResourceType::MoneyType, MoneyType::Gem, 7},
                                                 {ResourceType::ItemType, 1001, 2},
                                                 {ResourceType::CharacterType, 20004, 2},
                                                 {ResourceType::CharacterType, 20001, 1}});
  const ItemPtr sword = GetModule<PlayerInventory>().GetItemResources().back();
  // The two swords got ids 13 and 14, counted on from 12.
  EXPECT_EQ(sword->inventoryId, 14);
  // Equipping does not take the sword out of the bag. It is removed separately, and the explicit
  // Save follows once both sides are up to date.
  GetModule<PlayerInventory>().AddEquipmentItem(20004, sword);
  GetModule<PlayerInventory>().RemoveItem(sword);
  GetModule<PlayerInventory>().Save();
  const CharacterPtr captain = GetModule<PlayerCharacter>().GetCurrentCharacter();
  EXPECT_TRUE(GetModule<PlayerCharacter>().AddCharacterInFoundation(3, captain));
  // The same hero in the same place is no change, and the answer is false.
  EXPECT_FALSE(GetModule<PlayerCharacter>().AddCharacterInFoundation(3, captain));
  Restart();

  EXPECT_EQ(Balance(MoneyType::Gem), 7);
  // 12 items at first, plus 2 granted, less the one equipped.
  EXPECT_EQ(GetModule<PlayerInventory>().GetItemResources().size(), 13u);
  EXPECT_EQ(GetModule<PlayerInventory>().GetItemResources().back()->inventoryId, 13);
  const PlayerCharacter& roster = GetModule<PlayerCharacter>();
  // Copies of 20004 raise the hero already there, while 20001 is new and joins at the end.
  EXPECT_THAT(Ids(roster.GetAllCharacter()), ElementsAre(20004, 20005, 20006, 20007, 20010, 20001));
  // True looks backwards and wraps round: before 20004, the first of the list, comes the last,
  // 20001.
  EXPECT_EQ(roster.GetIndexNextCharacterWithCharacterId(true), 20001);
  EXPECT_EQ(roster.GetIndexNextCharacterWithCharacterId(false), 20005);
  // The current hero and the one in the foundation are read from different parts of the record, so
  // both are checked. Level 1 with 3 copies makes a final level of 3, and the sword at level 0
  // adds 7.5, for 23.5 in all.
  for (const CharacterPtr& hero : {roster.GetCurrentCharacter(), roster.GetAllHeroFoundation().at(3)}) {
    EXPECT_EQ(hero->FinalLevel(), 3);
    EXPECT_EQ(hero->GetStatWithType(StatType::Atk)->baseStat.Value(), 10 + 2 * 3 + 7.5f);
  }
}

TEST_F(SaveTest, AnEarlierStageAndTheAutoMergeFlagWriteNothing) {
  PlayerCampaign& campaign = GetModule<PlayerCampaign>();
  campaign.SetLastStagePass(102002);
  campaign.SetAutoMerge();
  campaign.SetLastStagePass(102001);
  // One look at the record proves both points: 102001 did not replace 102002, and the flag set in
  // between is still stored as false because no later write happened.
  EXPECT_EQ(Stored("CAMPAIGN_DATA"), R"({"0":102002,"1":false})");
  EXPECT_EQ(campaign.GetMapPick(), 2);
  campaign.SetDefaultMapPick();
  EXPECT_FALSE(campaign.IsPickMap());
}

TEST_F(SaveTest, ADamagedRecordGivesTheDefaultAndIsKeptAside) {
  CreateAllModules();
  const Preferences::Values defaults = Prefs().All();
  // Each of these breaks in its own way: a number beyond 64 bits, a text in place of an id, a key
  // that is no number, times at the very end of the range, an unknown recruit type, a value that
  // is not a string, and nesting so deep that a parser without a limit could run out of stack.
  std::vector<std::pair<std::string, Preferences::Value>> cases = {
      {"RESOURCE_DATA", R"({"0":[{"type":0,"id":0,"number":99999999999999999999}]})"},
      {"INVENTORY_DATA", R"({"1":40,"2":[],"0":[{"id":"sword"}]})"},
      {"CHARACTER_DATA", R"({"1":20005,"2":{"first":null}})"},
      {"TIME_DATA", R"({"0":9223372036854775807})"},
      {"GACHA_DATA", R"({"0":{"1":9223372036854775807}})"},
      {"RECRUIT_DATA", R"({"1":9})"},
      {"TUTORIAL", int64_t{5}},
      {"SHOP_DATA", std::string(100'000, '[')}};
  for (const char* key :
       {"RESOURCE_DATA", "INVENTORY_DATA", "CHARACTER_DATA", "SHOP_DATA", "DAILY_REWARD_DATA", "GACHA_DATA",
        "ADS_DATA", "RECRUIT_DATA", "CAMPAIGN_DATA", "QUEST_DATA", "TIME_DATA", "SETTING_DATA", "TUTORIAL"}) {
    // Every record gets the same four: cut off in the middle, an array in place of the object, a
    // member of the wrong type, and a byte that is not valid UTF-8. With 13 keys that makes 52
    // cases on top of the 8 above.
    for (const char* text : {R"({"0":)", "[1]", R"({"0":"x"})", "\xff"}) cases.emplace_back(key, text);
  }
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    Reinstall();
    // Drops the warnings of earlier cases, so that the check at the end of the loop sees only
    // those of this one.
    log.Take(LogLevel::Warning);
    Prefs().Set(key, value);
    CreateAllModules();
    // The damaged value moves aside, and the key holds the default or, where that is not written at once,
    // nothing, so that the next start finds nothing to set aside again.
    Preferences::Values expected = defaults;
    // The number is 1 in every case because Reinstall has removed the copies of the case before.
    expected.emplace(key + "_DAMAGED_1", value);
    EXPECT_EQ(Prefs().All(), expected);
    EXPECT_EQ(Prefs().SetAsideParts(), (std::vector<SetAsidePart>{{key, key + "_DAMAGED_1"}}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, key));
  }
}

TEST_F(SaveTest, ARecordEmptiedOutsideTheGameStartsAfreshAndIsToldWithNoCopy) {
  CreateAllModules();
  const Preferences::Values defaults = Prefs().All();
  // Two of these records are written again at once. ADS_DATA is not among the defaults, so its key
  // must be gone afterwards.
  for (const char* key : {"RESOURCE_DATA", "ADS_DATA", "TUTORIAL"}) {
    SCOPED_TRACE(key);
    Reinstall();
    log.Take(LogLevel::Warning);
    Prefs().SetString(key, "");
    CreateAllModules();
    EXPECT_EQ(Prefs().All(), defaults);
    EXPECT_EQ(Prefs().SetAsideParts(), (std::vector<SetAsidePart>{{key, ""}}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, key));
  }
}

TEST_F(SaveTest, ALaterDamageNeverOverwritesAnEarlierOne) {
  // The first round makes copy 1. The second finds the same text already kept and adds nothing.
  // The third differs and becomes copy 2.
  for (const char* text : {"first", "first", "second"}) {
    Prefs().SetString("ADS_DATA", text);
    EXPECT_EQ(GetModule<PlayerAds>().GetAdsCount(), 1);
    Restart();
  }
  EXPECT_EQ(Stored("ADS_DATA_DAMAGED_1"), "first");
  EXPECT_EQ(Stored("ADS_DATA_DAMAGED_2"), "second");
  EXPECT_FALSE(Prefs().Has("ADS_DATA_DAMAGED_3"));
}

TEST_F(SaveTest, AbsentMembersAndUnknownOnesAreNoDamage) {
  // An absent member of an existing record does not take its value from a first launch: music,
  // stored as true there, reads as off here.
  Prefs().SetString("SETTING_DATA", R"({"7":[1],"1":true})");
  Prefs().SetString("TUTORIAL", "null");
  EXPECT_FALSE(GetModule<PlayerSetting>().IsOpenMusic());
  EXPECT_TRUE(GetModule<PlayerSetting>().IsOpenSound());
  EXPECT_EQ(GetModule<PlayerTutorial>().GetStep(), 1);
  EXPECT_THAT(log.Messages(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(SaveTest, ANullListIsEmptyAndCostsNothingElseOfItsRecord) {
  Prefs().SetString("INVENTORY_DATA", R"({"1":7,"2":null,"0":[)" + ItemJson(7, 2001) + "]}");
  Prefs().SetString("DAILY_REWARD_DATA", R"({"0":4,"1":null})");
  EXPECT_THAT(Ids(GetModule<PlayerInventory>().GetItemResources()), ElementsAre(2001));
  EXPECT_EQ(GetModule<PlayerDailyReward>().GetCurrentDay(), 4);
  EXPECT_THAT(log.Messages(LogLevel::Warning), testing::IsEmpty());

  // Null stands for an empty list but not for a number. A balance of null counts as damage, so
  // that money is not silently lost.
  Prefs().SetString("RESOURCE_DATA", R"({"0":[{"type":0,"id":0,"number":null}]})");
  GetModule<PlayerMoney>();
  EXPECT_TRUE(Prefs().Has("RESOURCE_DATA_DAMAGED_1")) << "a null number is not taken for 0";
}

TEST_F(SaveTest, ProgressStoredBelowItsBeginningStartsThere) {
  for (const char* record : {"{}", R"({"0":-3})"}) {
    SCOPED_TRACE(record);
    Reinstall();
    // An empty record and one with -3 must give the same start. For the campaign that is 101000,
    // just before the first stage, 101001.
    for (const char* key : {"TUTORIAL", "CAMPAIGN_DATA", "ADS_DATA", "DAILY_REWARD_DATA"})
      Prefs().SetString(key, record);
    EXPECT_TRUE(GetModule<PlayerTutorial>().IsAt(TutorialStep::Campaign));
    EXPECT_EQ(GetModule<PlayerCampaign>().GetLastStagePass(), 101000);
    EXPECT_EQ(GetModule<PlayerAds>().GetAdsCount(), 1);
    EXPECT_EQ(GetModule<PlayerDailyReward>().GetCurrentDay(), 1);
  }
}

TEST_F(SaveTest, ALastStagePassedThatTheTablesLackIsReadAsTheHighestBelowItAndKept) {
  // The tables: map 1 of stages 1 to 3 and map 2 of stages 1 and 2 in mode 1, then stage 1 of mode 2.
  const std::pair<int, int> cases[] = {{999'999, 201001},     {201002, 201001}, {2'147'483'647, 201001},
                                       {104005, 102002},      {150000, 102002}, {101500, 101003},
                                       {100'000'500, 201001}, {101002, 101002}, {101000, 101000}};
  for (const auto& [stored, read] : cases) {
    SCOPED_TRACE(stored);
    Reinstall();
    const std::string record = fmt::format(R"({{"0":{},"1":true}})", stored);
    Prefs().SetString("CAMPAIGN_DATA", record);
    const PlayerCampaign& campaign = GetModule<PlayerCampaign>();
    EXPECT_EQ(campaign.GetLastStagePass(), read);
    EXPECT_TRUE(campaign.GetAutoMerge());
    // Reading alone must not write the lower stage back.
    EXPECT_EQ(Stored("CAMPAIGN_DATA"), record) << "a later version's tables may hold it";
  }
}

TEST_F(SaveTest, AnOddRosterIsPlayableAndLosesNoHero) {
  // One hero the tables lack and one that is listed twice. The roster shows 20005 once, but all
  // three entries have to stay in the record.
  const std::string heroes = HeroJson(29999) + "," + HeroJson(20005) + "," + HeroJson(20005);
  // The cases in turn: no members at all; null members and a current hero who is not in the list;
  // unknown, null and unowned heroes in the foundation, with an unknown target; and a level and a
  // number of copies at the top of their ranges.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"{}", {20004, 20005, 20006, 20007, 20010}},
      {R"({"1":20001,"2":null,"3":null,"0":[null,)" + heroes + "]}", {20005}},
      {fmt::format(R"({{"1":29999,"2":{{"0":{0},"1":null,"2":{1}}},"3":{0},"0":[{2}]}})", HeroJson(29999),
                   HeroJson(20001), heroes),
       {20005}},
      {R"({"0":[{"level":2147483647,"type":2,"id":20001,"number":9223372036854775807}]})", {20001}}};
  for (const auto& [record, shown] : cases) {
    SCOPED_TRACE(record);
    Reinstall();
    Prefs().SetString("CHARACTER_DATA", record);
    PlayerCharacter& roster = GetModule<PlayerCharacter>();
    EXPECT_EQ(Ids(roster.GetAllCharacter()), shown);
    ASSERT_TRUE(roster.GetCurrentCharacter());
    EXPECT_TRUE(roster.GetTarget()->GetStatWithType(StatType::Atk));
    EXPECT_TRUE(roster.GetAllHeroFoundation().empty());
    // Makes the module write its record, without which the check on the stored text below would
    // only see the input. It also puts a single hero in the foundation, so the roll has one
    // possible result.
    EXPECT_TRUE(roster.AddCharacterInFoundation(0, roster.GetCurrentCharacter()));
    EXPECT_EQ(UtilityManager::RollRandomAlly(), shown.front());
    EXPECT_EQ(Stored("CHARACTER_DATA").find(heroes) != std::string::npos,
              record.find(heroes) != std::string::npos);
  }
}

TEST_F(SaveTest, AnOddInventoryShowsWhatItCanAndLosesNoItem) {
  const std::string unknown = ItemJson(50, 9009);
  // Holds two items unknown to the tables, one of them equipped, a null, and two known items that
  // share inventory id 7. The member with the last id is absent.
  Prefs().SetString(
      "INVENTORY_DATA",
      fmt::format(R"({{"2":[{{"characterId":20004,"itemResources":[null,{}]}}],"0":[{},{},{}]}})",
                  ItemJson(51, 9008), unknown, ItemJson(7, 1001), ItemJson(7, 2001)));
  PlayerInventory& inventory = GetModule<PlayerInventory>();
  EXPECT_THAT(Ids(inventory.GetItemResources()), ElementsAre(1001, 2001));
  EXPECT_TRUE(inventory.GetEquipmentItemWithIdCharacter(20004).empty());

  // Takes the second item shown, 2001. Although both have id 7, 1001 must remain, so the id alone
  // cannot decide which one goes.
  EXPECT_TRUE(inventory.RemoveItem(inventory.GetItem(1)));
  Reward{ResourceType::ItemType, 3001, 1}.RecieveReward();
  // The new item gets 52: with no last id stored, counting goes on from the highest in the record,
  // 51, which belongs to the hidden equipped item.
  EXPECT_THAT(Stored("INVENTORY_DATA"),
              HasSubstr(unknown + "," + ItemJson(7, 1001) + "," + ItemJson(52, 3001)));
  EXPECT_THAT(Stored("INVENTORY_DATA"), HasSubstr(ItemJson(51, 9008)));
}

TEST_F(SaveTest, LevelsAndBalancesBeyondTheTablesAreReadIntoThemAndTheRestIsKept) {
  const auto item = [](int inventoryId, int64_t level) {
    return fmt::format(R"({{"inventoryId":{},"level":{},"type":1,"id":1001,"number":1}})", inventoryId,
                       level);
  };
  // Leaves out FinalLevel, which the game writes but does not need when reading.
  const auto hero = [](int id, int64_t level) {
    return fmt::format(R"({{"level":{},"type":2,"id":{},"number":1}})", level, id);
  };
  const auto levels = [](const auto& list) {
    std::vector<int> found;
    for (const auto& entry : list) found.push_back(entry->level);
    return found;
  };
  // The small tables take items of rarity 1 up to level 10, and heroes up to level 5.
  Prefs().SetString(
      "INVENTORY_DATA",
      fmt::format(R"({{"1":9,"2":[{{"characterId":20004,"itemResources":[{}]}}],"0":[{},{},{}]}})",
                  item(4, 2147483647), item(1, -5), item(2, 100'000'000), item(3, 7)));
  Prefs().SetString("CHARACTER_DATA", fmt::format(R"({{"1":20006,"2":{{"0":{}}},"3":{},"0":[{},{},{},{}]}})",
                                                  hero(20005, 1'000'000), hero(200001, -1), hero(20004, 0),
                                                  hero(20005, 1'000'000), hero(20006, -7), hero(20007, 3)));
  Prefs().SetString("RESOURCE_DATA",
                    R"({"0":[{"type":0,"id":0,"number":-50},{"type":0,"id":1,"number":7}]})");

  PlayerInventory& inventory = GetModule<PlayerInventory>();
  // Item levels are held between 0 and 10: -5 becomes 0 and 100000000 becomes 10. Heroes begin at
  // 1, so below -7 and 0 become 1, and 1000000 becomes 5.
  EXPECT_EQ(levels(inventory.GetItemResources()), (std::vector{0, 10, 7}));
  EXPECT_EQ(levels(inventory.GetEquipmentItemWithIdCharacter(20004)), std::vector{10});
  Reward{ResourceType::ItemType, 2001, 1}.RecieveReward();
  EXPECT_EQ(inventory.GetItemResources().back()->inventoryId, 10);

  PlayerCharacter& roster = GetModule<PlayerCharacter>();
  EXPECT_EQ(Ids(roster.GetAllCharacter()), (std::vector{20004, 20005, 20006, 20007}));
  EXPECT_EQ(levels(roster.GetAllCharacter()), (std::vector{1, 5, 1, 3}));
  EXPECT_EQ(levels(roster.GetAllHeroFoundationList()), std::vector{5});
  EXPECT_EQ(roster.GetTarget()->level, 1);
  EXPECT_EQ(roster.GetCurrentCharacter()->id, 20006);
  // Taken as stored, level -7 would give an attack of 10 + 2 * -7 = -4.
  for (const CharacterPtr& each : roster.GetAllCharacter())
    EXPECT_GT(each->GetStatWithType(StatType::Atk)->baseStat.Value(), 0) << each->id;

  EXPECT_EQ(Balance(MoneyType::Coin), 0);
  EXPECT_EQ(Balance(MoneyType::Gem), 7);
  EXPECT_THAT(log.Messages(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(SaveTest, AGrantOfManyItemsIsWrittenOnce) {
  constexpr int kMany = 1'000;
  const auto store = std::make_shared<CountingPreferences>();
  // Must come before the first GetModule, so that the inventory loads from this store and writes
  // to it.
  Runtime::Provide<Preferences>(store);  // in place of the save file
  GetModule<PlayerInventory>();
  store->writes.clear();
  Reward{ResourceType::ItemType, 2001, kMany}.RecieveReward();
  // A write stores the whole bag, so one for each item would cost as the square of the grant.
  EXPECT_EQ(store->writes["INVENTORY_DATA"], 1);
  const std::vector<ItemPtr> bag = GetModule<PlayerInventory>().GetItemResources();
  ASSERT_EQ(bag.size(), 12u + kMany);
  EXPECT_EQ(bag[12]->inventoryId, 13);
  EXPECT_EQ(bag.back()->inventoryId, 12 + kMany);
  EXPECT_THAT(Stored("INVENTORY_DATA"), HasSubstr(R"({"1":1012,)"));
}

TEST_F(SaveTest, ASearchForAnUnknownHeroIsNotShown) {
  // Type 2 is a search under way, but the recruit table has a row for 20001 only. The module shows
  // no search and leaves the record alone.
  Prefs().SetString("RECRUIT_DATA", R"({"1":2,"3":29999})");
  EXPECT_EQ(GetModule<PlayerRecruitHero>().GetRecruitType(), RecruitType::None);
  EXPECT_THAT(Stored("RECRUIT_DATA"), HasSubstr("29999"));
}

}  // namespace
}  // namespace mergehold
