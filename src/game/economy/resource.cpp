/*
 * Keeps owned amounts within the range of `int64_t` and pays rewards out to the player's modules.
 * A reward is dispatched on its type to the wallet, the inventory or the roster. Paying out makes
 * no check beforehand and undoes nothing, so `CanRecieveManyRewards` has to be asked first, with
 * the whole list.
 */
#include "game/economy/resource.h"

#include <algorithm>

#include "game/economy/saturating.h"
#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"

namespace mergehold {

void Resource::Describe(Fields<Resource>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("type", &Resource::type);
  fields.Optional("id", &Resource::id);
  fields.Optional("number", &Resource::number);
}

bool Resource::Add(int64_t value) {
  // Compares by subtraction, since the sum itself could overflow. With `number` 5 below the
  // maximum, adding 5 succeeds and adding 6 is refused with nothing changed.
  if (value < 0 || number > std::numeric_limits<int64_t>::max() - value) return false;
  number += value;
  return true;
}

bool Resource::Sub(int64_t value) {
  if (value < 0 || value > number) return false;
  number -= value;
  return true;
}

void Resource::Set(int64_t value) { number = std::max<int64_t>(value, 0); }

Reward Resource::GetReward() const { return {type, id, number}; }

void Reward::Describe(Fields<Reward>& fields) {
  fields.Required("resType", &Reward::resType);
  fields.Required("resId", &Reward::resId);
  fields.Required("resNumber", &Reward::resNumber);
}

void Reward::RecieveReward() const {
  switch (resType) {
    case ResourceType::MoneyType:
      DataPlayer::GetModule<PlayerMoney>().AddOne(resId, resNumber);
      break;
    case ResourceType::ItemType: {
      // A negative count has to become 0 before the cast, or it would turn into a huge size.
      std::vector<ItemPtr> items(static_cast<size_t>(std::max<int64_t>(resNumber, 0)));
      // Each slot gets an item of its own with `number` 1: a reward of 3 makes three objects, not
      // one shared three times.
      std::ranges::generate(items, [this] { return ItemResource::CreateInstance(resType, resId, 1, 0, 0); });
      DataPlayer::GetModule<PlayerInventory>().AddNewItems(items);
      break;
    }
    case ResourceType::CharacterType:
      // Unlike items, copies of a hero travel as one resource that carries the count in `number`.
      DataPlayer::GetModule<PlayerCharacter>().AddCharacter(
          CharacterResource::CreateInstance(resType, resId, resNumber, 1));
      break;
  }
}

void Reward::RecieveManyRewards(std::span<const Reward> rewards) {
  for (const Reward& reward : rewards) reward.RecieveReward();
}

bool Reward::CanRecieveManyRewards(std::span<const Reward> rewards) {
  // A copy is needed because `FixDuplicateRewards` rewrites the list it is given.
  std::vector<Reward> summed(rewards.begin(), rewards.end());
  // Summed first, because two grants of one money may each fit where both together do not.
  return std::ranges::all_of(FixDuplicateRewards(summed), [](const Reward& reward) {
    switch (reward.resType) {
      case ResourceType::MoneyType:
        // A negative grant was never credited, and refuses nothing else.
        return reward.resNumber < 0 ||
               DataPlayer::GetModule<PlayerMoney>().CanAddOne(reward.resId, reward.resNumber);
      case ResourceType::CharacterType: {
        const PlayerCharacter& roster = DataPlayer::GetModule<PlayerCharacter>();
        const CharacterPtr owned = roster.GetCharacterWithId(reward.resId);
        // Only a hero already on the roster, other than the target, can be refused for its count.
        // The limit is tested by subtraction, as in `Resource::Add`.
        return !owned || owned == roster.GetTarget() || reward.resNumber < 0 ||
               owned->number <= std::numeric_limits<int64_t>::max() - reward.resNumber;
      }
      case ResourceType::ItemType:
        return true;  // The bag has no cap.
    }
    return true;
  });
}

// Keeps the order of first appearance: 50 coins, 5 gems and 30 coins become 80 coins and 5 gems.
// Each reward is searched for in the merged list, which suits short lists.
std::vector<Reward> Reward::FixDuplicateRewards(std::vector<Reward>& rewards) {
  std::vector<Reward> merged;
  for (const Reward& reward : rewards) {
    const auto first = std::ranges::find_if(merged, [&reward](const Reward& earlier) {
      return earlier.resType == reward.resType && earlier.resId == reward.resId;
    });
    if (first == merged.end()) {
      merged.push_back(reward);
    } else {
      // Two huge amounts stop at the limit; a wrapped sum would turn negative and pass as a grant
      // that refuses nothing.
      first->resNumber = SaturatingAdd(first->resNumber, reward.resNumber);
    }
  }
  rewards = merged;
  return merged;
}

std::vector<Resource> Reward::GetResources(std::span<const Reward> rewards) {
  std::vector<Resource> resources;
  for (const Reward& reward : rewards) resources.push_back(reward.GetResource());
  return resources;
}

}  // namespace mergehold
