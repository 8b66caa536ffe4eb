// Prices and gains of the meta game: items, ads, daily rewards, player levels and recruiting.
#pragma once

#include "game/config/table.h"
#include "game/economy/resource.h"

namespace mergehold {

// ---- Items ----

struct UpgradeItemData {
  static void Describe(Fields<UpgradeItemData>& fields);

  /// The price of an upgrade from `level`.
  std::vector<Resource> GetPrices(int level) const;
  int GetMaxLevel(int rarity) const;

  int id = 0;
  std::vector<Reward> rewards;  ///< The price at level 0.
  float option1 = 0;            ///< What each level adds to it.
  int maxLevel = 0;             ///< At rarity 1.
};

struct UpgradeItemCollection : Table<UpgradeItemCollection, UpgradeItemData> {};

struct SellItemData {
  static void Describe(Fields<SellItemData>& fields);

  Resource GetPrice() const;

  int rarity = 0;
  Reward sellRequire;
  float option1 = 0;  ///< What each rarity adds to the price.
};

struct SellItemCollection : RowTable<SellItemCollection, SellItemData> {
  const SellItemData* GetSellData(int rarity) const {
    return FindRow(dataGroups, &SellItemData::rarity, rarity);
  }
};

// ---- Rewarded ads ----

struct AdsConfigData {
  static void Describe(Fields<AdsConfigData>& fields);

  int id = 0;  ///< 1 for the first ad watched, 2 for the second, and so on.
  std::vector<Reward> rewards;
};

struct AdsConfigCollection : RowTable<AdsConfigCollection, AdsConfigData> {
  /// Every ad beyond the table pays the last row.
  const AdsConfigData* GetAdsConfigData(int id) const;
};

// ---- Daily rewards ----

struct DailyRewardData {
  static void Describe(Fields<DailyRewardData>& fields);

  bool IsReceived() const;
  /// Whether the day has come and is not yet received.
  bool IsReceivable() const;
  /// Whether this is the day after the current one.
  bool IsNextDay() const;
  /// Credits the rewards and marks the day received. False, with neither done, when they cannot all be
  /// credited.
  bool Claim() const;

  int id = 0;  ///< The day, from 1.
  std::vector<Reward> rewards;
};

struct DailyRewardCollection : RowTable<DailyRewardCollection, DailyRewardData> {};

// ---- Player levels ----

struct LevelConfigData {
  static void Describe(Fields<LevelConfigData>& fields);

  int64_t exp = 0;  ///< The total at which the level is reached.
  int level = 0;
};

struct LevelConfigCollection : RowTable<LevelConfigCollection, LevelConfigData> {
  void AfterRead(const DataNode& node) const;

  const LevelConfigData& GetCurrentLevelConfig(int64_t exp) const;
  /// Null at the top.
  const LevelConfigData* GetNextLevelConfig(int64_t exp) const;
};

// ---- Recruiting ----

/// The boosts on offer. A step beyond the lists gives nothing and costs nothing.
struct RecruitHeroData {
  static void Describe(Fields<RecruitHeroData>& fields);

  int GetTimeRateWithId(int id) const;
  int GetUpgradeRateWithId(int id) const;
  /// Both prices are in coins.
  Resource GetGemBuyTime(int id) const;
  Resource GetGemBuyRate(int id) const;

  std::vector<int> timeRates;     ///< Percent of the research time.
  std::vector<int> upgradeRates;  ///< Percentage points of success.
  std::vector<int> buyTimes;
  std::vector<int> buyRates;
  int timeMax = 0;     ///< A research of no more seconds than this cannot be shortened.
  int upgradeMax = 0;  ///< The highest chance of success, in percent.
};

struct RecruitHeroCollection : Table<RecruitHeroCollection, RecruitHeroData> {
  const RecruitHeroData& GetRecruitHeroData() const { return dataGroups; }
};

struct RecruitDetailCharacterData {
  static void Describe(Fields<RecruitDetailCharacterData>& fields);

  int id = 0;
  int64_t time = 0;     ///< Seconds of research.
  int rateSuccess = 0;  ///< Percent.
};

struct RecruitDetailCharacterCollection
    : RowTable<RecruitDetailCharacterCollection, RecruitDetailCharacterData> {
  const RecruitDetailCharacterData* GetDetailCharacterData(int characterId) const {
    return FindRow(dataGroups, &RecruitDetailCharacterData::id, characterId);
  }
};

}  // namespace mergehold
