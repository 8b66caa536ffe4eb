/*
 * Draws rewards from gacha packs in two weighted steps: a roll over the whole pack picks a group,
 * then a second roll inside that group picks the entry. A group weighs the sum of its entries, so
 * the two steps together give each entry its own weight over the pack's total. AfterRead checks
 * the table data on which the draws rely, and the roll-taking methods hold the choice apart from
 * the random source.
 */
#include "game/config/gacha_table.h"

#include "engine/core/random.h"

namespace mergehold {

namespace {

template <class Choice>
int TotalWeight(const std::vector<Choice>& choices) {
  int total = 0;
  for (const Choice& choice : choices) total += choice.GetWeight();
  return total;
}

/// Each choice answers to as many rolls as it weighs. When nothing weighs anything, the first is taken.
template <class Choice>
const Choice& ChoiceAt(const std::vector<Choice>& choices, int roll) {
  for (const Choice& choice : choices) {
    // With weights 5, 3 and 2, a roll of 6 becomes 1 after the first choice and -2 after the
    // second, so the second is taken; rolls 5 to 7 all land there.
    roll -= choice.GetWeight();
    if (roll < 0) return choice;
  }
  // Reached only when the roll is not below the total weight. It needs a non-empty list, which
  // AfterRead checks for.
  return choices.front();
}

}  // namespace

void GachaSubSubData::Describe(Fields<GachaSubSubData>& fields) {
  fields.Required("rewardType", &GachaSubSubData::rewardType);
  fields.Required("rewardId", &GachaSubSubData::rewardId);
  fields.Required("weight", &GachaSubSubData::weight);
  fields.Required("isDisplay", &GachaSubSubData::isDisplay);
}

void GachaSubData::Describe(Fields<GachaSubData>& fields) {
  fields.Required("group", &GachaSubData::group);
  fields.Required("subDatas", &GachaSubData::subDatas);
}

int GachaSubData::GetWeight() const { return TotalWeight(subDatas); }

Reward GachaSubData::GetReward() const { return RewardAt(Random::Range(0, GetWeight())); }

Reward GachaSubData::RewardAt(int roll) const { return ChoiceAt(subDatas, roll).GetReward(); }

void GachaData::Describe(Fields<GachaData>& fields) {
  fields.Required("id", &GachaData::id);
  fields.Required("consumeGacha", &GachaData::consumeGacha);
  fields.Required("timeConfig", &GachaData::timeConfig);
  fields.Required("rewardGroup", &GachaData::rewardGroup);
  fields.Required("isGacha1", &GachaData::isGacha1);
}

void GachaData::AfterRead(const DataNode& node) const {
  if (rewardGroup.empty()) node.Fail("a pack needs at least one group");
  int64_t total = 0;
  for (const GachaSubData& group : rewardGroup) {
    if (group.subDatas.empty()) node.Fail("a group needs at least one entry");
    for (const GachaSubSubData& entry : group.subDatas) {
      total += entry.weight;
      // The sum runs in 64 bits over all groups and is tested after each entry, because
      // TotalWeight adds the same weights in a plain int. A negative weight would raise the roll
      // instead of lowering it.
      if (entry.weight < 0 || !std::in_range<int>(total)) node.Fail("a weight is out of range");
    }
  }
}

std::vector<Reward> GachaData::GetRewardList() const {
  std::vector<Reward> rewards;
  for (const GachaSubData& group : rewardGroup) {
    for (const GachaSubSubData& entry : group.subDatas) {
      if (!FindRow(rewards, &Reward::resId, entry.rewardId)) rewards.push_back(entry.GetReward());
    }
  }
  return rewards;
}

std::vector<Resource> GachaData::GetResourceDisplayList() const {
  std::vector<Resource> shown;
  for (const GachaSubData& group : rewardGroup) {
    for (const GachaSubSubData& entry : group.subDatas) {
      if (entry.isDisplay) shown.push_back(entry.GetReward().GetResource());
    }
  }
  return shown;
}

int GachaData::GetWeight() const { return TotalWeight(rewardGroup); }

int GachaData::GetGroupId() const { return GroupIdAt(Random::Range(0, GetWeight())); }

int GachaData::GroupIdAt(int roll) const { return ChoiceAt(rewardGroup, roll).group; }

// The id comes from rewardGroup itself, so the search finds a row and needs no null check. An
// entry of weight 5 in a group of 20 within a pack of 100 has 20/100 times 5/20, which is 5/100.
Reward GachaData::GetReward() const {
  return FindRow(rewardGroup, &GachaSubData::group, GetGroupId())->GetReward();
}

std::vector<Reward> GachaData::Draw(int count) const {
  std::vector<Reward> rewards(count);
  for (Reward& reward : rewards) reward = GetReward();
  return rewards;
}

}  // namespace mergehold
