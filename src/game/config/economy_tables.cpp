/*
 * Works out prices, level limits, daily rewards and recruit rates from the economy tables. Upgrade
 * and sell prices share one linear formula, RaisedPrice, and differ in what they count as steps.
 * The daily reward rows hold no progress themselves: they ask the player's calendar and record a
 * claim there. The level lookups depend on rows in ascending order of experience.
 */
#include "game/config/economy_tables.h"

#include <algorithm>

#include "game/player/player_daily_reward.h"

namespace mergehold {

namespace {

constexpr int kLevelsPerRarity = 10;

// The growth loses its fraction before it is multiplied: a base of 100 with 3 steps of 20.5 gives
// 100 + 3 * 20 = 160.
Resource RaisedPrice(const Reward& base, int steps, float growth) {
  return {base.resType, base.resId, base.resNumber + steps * static_cast<int64_t>(growth)};
}

// An index outside the list gives 0 rather than an error, so callers cannot tell it from a
// configured 0.
int ElementOrZero(const std::vector<int>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

PlayerDailyReward& Calendar() { return DataPlayer::GetModule<PlayerDailyReward>(); }

}  // namespace

void UpgradeItemData::Describe(Fields<UpgradeItemData>& fields) {
  fields.Required("id", &UpgradeItemData::id);
  fields.Required("rewards", &UpgradeItemData::rewards);
  fields.Required("option1", &UpgradeItemData::option1);
  fields.Required("maxLevel", &UpgradeItemData::maxLevel);
}

// Level 0 costs the base price; each level adds one step to each of the resources.
std::vector<Resource> UpgradeItemData::GetPrices(int level) const {
  std::vector<Resource> prices;
  for (const Reward& base : rewards) prices.push_back(RaisedPrice(base, level, option1));
  return prices;
}

// Rarity 1 keeps the table's limit; with a limit of 20, rarity 3 reaches 20 + 10 * 2 = 40.
int UpgradeItemData::GetMaxLevel(int rarity) const { return maxLevel + kLevelsPerRarity * (rarity - 1); }

void SellItemData::Describe(Fields<SellItemData>& fields) {
  fields.Required("rarity", &SellItemData::rarity);
  fields.Required("sellRequire", &SellItemData::sellRequire);
  fields.Required("option1", &SellItemData::option1);
}

// The steps are the rarity itself, so rarity 1 already lies one step above the base.
Resource SellItemData::GetPrice() const { return RaisedPrice(sellRequire, rarity, option1); }

void AdsConfigData::Describe(Fields<AdsConfigData>& fields) {
  fields.Required("id", &AdsConfigData::id);
  fields.Required("rewards", &AdsConfigData::rewards);
}

const AdsConfigData* AdsConfigCollection::GetAdsConfigData(int id) const {
  // Ids past the row count use the row whose id equals that count: with 5 rows, id 7 gives row 5.
  // This expects ids that run from 1 without gaps; an id with no row gives null.
  return FindRow(dataGroups, &AdsConfigData::id, std::min(id, static_cast<int>(dataGroups.size())));
}

void DailyRewardData::Describe(Fields<DailyRewardData>& fields) {
  fields.Required("id", &DailyRewardData::id);
  fields.Required("rewards", &DailyRewardData::rewards);
}

bool DailyRewardData::IsReceived() const { return Calendar().IsReceived(id); }

// Earlier days count as well, so a missed reward can still be collected later.
bool DailyRewardData::IsReceivable() const { return id <= Calendar().GetCurrentDay() && !IsReceived(); }

bool DailyRewardData::IsNextDay() const { return Calendar().IsNextDay(id - 1); }

bool DailyRewardData::Claim() const {
  // Checked for the whole list before anything is handed out, so a refusal leaves both the rewards
  // and the calendar untouched. Whether the day is due is not asked here; IsReceivable answers
  // that.
  if (!Reward::CanRecieveManyRewards(rewards)) return false;
  Reward::RecieveManyRewards(rewards);
  Calendar().AddDayReceived(id);
  return true;
}

void LevelConfigData::Describe(Fields<LevelConfigData>& fields) {
  fields.Required("exp", &LevelConfigData::exp);
  fields.Required("level", &LevelConfigData::level);
}

void LevelConfigCollection::AfterRead(const DataNode& node) const {
  if (dataGroups.empty()) node.Fail("the level table needs at least one row");
}

// The current row is the one before the next. With rows at 0, 100 and 250, an exp of 120 finds 250
// as next and returns the row at 100; from 250 on there is no next and the last row stands. Below
// the first row's exp, the first row is returned.
const LevelConfigData& LevelConfigCollection::GetCurrentLevelConfig(int64_t exp) const {
  const LevelConfigData* next = GetNextLevelConfig(exp);
  if (!next) return dataGroups.back();
  return next == dataGroups.data() ? *next : *(next - 1);
}

// A row whose exp is reached exactly is no longer the next one.
const LevelConfigData* LevelConfigCollection::GetNextLevelConfig(int64_t exp) const {
  const auto next = std::ranges::find_if(dataGroups, [exp](const auto& row) { return row.exp > exp; });
  return next == dataGroups.end() ? nullptr : &*next;
}

void RecruitHeroData::Describe(Fields<RecruitHeroData>& fields) {
  fields.Required("timeRates", &RecruitHeroData::timeRates);
  fields.Required("upgradeRates", &RecruitHeroData::upgradeRates);
  fields.Required("buyTimes", &RecruitHeroData::buyTimes);
  fields.Required("buyRates", &RecruitHeroData::buyRates);
  fields.Required("timeMax", &RecruitHeroData::timeMax);
  fields.Required("upgradeMax", &RecruitHeroData::upgradeMax);
}

int RecruitHeroData::GetTimeRateWithId(int id) const { return ElementOrZero(timeRates, id); }

int RecruitHeroData::GetUpgradeRateWithId(int id) const { return ElementOrZero(upgradeRates, id); }

// The price is in Coin, whatever the name says, and its amount is 0 for an id outside the list.
Resource RecruitHeroData::GetGemBuyTime(int id) const {
  return Resource::Money(MoneyType::Coin, ElementOrZero(buyTimes, id));
}

Resource RecruitHeroData::GetGemBuyRate(int id) const {
  return Resource::Money(MoneyType::Coin, ElementOrZero(buyRates, id));
}

void RecruitDetailCharacterData::Describe(Fields<RecruitDetailCharacterData>& fields) {
  fields.Required("id", &RecruitDetailCharacterData::id);
  fields.Required("time", &RecruitDetailCharacterData::time);
  fields.Required("rateSuccess", &RecruitDetailCharacterData::rateSuccess);
}

}  // namespace mergehold
