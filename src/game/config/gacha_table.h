// The gacha packs and their weighted draw.
#pragma once

#include "game/config/table.h"
#include "game/economy/resource.h"

namespace mergehold {

/// One thing that a pack can give.
struct GachaSubSubData {
  static void Describe(Fields<GachaSubSubData>& fields);

  int GetWeight() const { return weight; }
  Reward GetReward() const { return {rewardType, rewardId, 1}; }

  ResourceType rewardType = ResourceType::ItemType;
  int rewardId = 0;
  int weight = 0;
  bool isDisplay = false;  ///< Shown on the pack's card.
};

/// A group of entries, which weighs as much as they do together.
struct GachaSubData {
  static void Describe(Fields<GachaSubData>& fields);

  int GetWeight() const;
  Reward GetReward() const;
  /// What a roll from 0 up to, but not including, the weight gives.
  Reward RewardAt(int roll) const;

  int group = 0;
  std::vector<GachaSubSubData> subDatas;
};

/// One pack. Each entry's chance is its weight over the pack's.
struct GachaData {
  static void Describe(Fields<GachaData>& fields);
  void AfterRead(const DataNode& node) const;

  std::vector<Reward> GetGacha1() const { return Draw(1); }
  /// Ten draws, not merged.
  std::vector<Reward> GetGacha10() const { return Draw(10); }
  const Reward& GetRequireGacha1() const { return consumeGacha; }
  /// A ten-draw pack has its own price, so nothing is multiplied.
  Reward GetRequireGacha10() const { return consumeGacha; }
  int64_t GetTimeConfig() const { return timeConfig; }
  /// Everything that the pack can give, each id once.
  std::vector<Reward> GetRewardList() const;
  /// The entries shown on the pack's card.
  std::vector<Resource> GetResourceDisplayList() const;

  int GetWeight() const;
  int GetGroupId() const;
  /// The group that a roll from 0 up to, but not including, the weight picks.
  int GroupIdAt(int roll) const;
  Reward GetReward() const;

  int id = 0;
  Reward consumeGacha;
  int64_t timeConfig = 0;  ///< Seconds between free draws.
  std::vector<GachaSubData> rewardGroup;
  bool isGacha1 = false;  ///< One draw rather than ten. Only such a pack has a free draw.

 private:
  std::vector<Reward> Draw(int count) const;
};

/// The order matters: the shop shows the first two rows as item packs and the last two as hero packs.
struct GachaCollection : RowTable<GachaCollection, GachaData> {
  const GachaData* GetGachaData(int id) const { return FindRow(dataGroups, &GachaData::id, id); }
};

}  // namespace mergehold
