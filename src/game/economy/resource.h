// Amounts that the player owns (`Resource`) or is granted or charged (`Reward`).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/fields.h"

namespace mergehold {

enum class ResourceType { MoneyType = 0, ItemType = 1, CharacterType = 2 };

/// The ids of money resources. They convert to `int`, like the ids of items and heroes.
namespace MoneyType {
enum : int {
  None = -1,
  Coin = 0,
  Gem = 1,
  VipPoint = 2,
  Stamina = 3,
  Exp = 4,
  DailyQuestPoint = 20,
  SummonPoint = 100,
};
}  // namespace MoneyType

/// The category of an item id, which is also its equipment slot.
enum class ItemType { None = 0, Weapon = 1, Armor = 2, Armulet = 3, Ring = 4 };

struct Reward;

/// Base of `ItemResource` and `CharacterResource`; on its own, an amount of money or a price.
class Resource {
 public:
  static void Describe(Fields<Resource>& fields);

  Resource() = default;
  Resource(ResourceType type, int id, int64_t number) : type(type), id(id), number(number) {}
  Resource(const Resource&) = default;
  Resource& operator=(const Resource&) = default;
  virtual ~Resource() = default;

  static Resource CreateInstance(ResourceType type, int id, int64_t number) { return {type, id, number}; }
  static Resource Money(int id, int64_t number) { return {ResourceType::MoneyType, id, number}; }

  /// Refuses a negative value and a sum that would overflow.
  bool Add(int64_t value);
  /// Refuses a negative value and more than there is.
  bool Sub(int64_t value);
  /// A negative value sets 0.
  void Set(int64_t value);
  Reward GetReward() const;

  ResourceType type = ResourceType::MoneyType;
  int id = 0;
  int64_t number = 0;
};

/// A grant or a price, as the tables hold them.
struct Reward {
  static void Describe(Fields<Reward>& fields);

  static Reward CreateInstanceReward(ResourceType type, int id, int64_t number) { return {type, id, number}; }
  static Reward CreateInstanceReward(const Reward& other) { return other; }
  static void RecieveManyRewards(std::span<const Reward> rewards);
  /// Whether the wallet and the roster can take all of `rewards` at once. A balance or a count of copies at
  /// its cap refuses more, so a trade asks this before it takes the price or marks its claim.
  static bool CanRecieveManyRewards(std::span<const Reward> rewards);
  /// Sums the rewards of one type and id into the first of them, in `rewards` itself, and answers a copy.
  static std::vector<Reward> FixDuplicateRewards(std::vector<Reward>& rewards);
  static std::vector<Resource> GetResources(std::span<const Reward> rewards);

  /// Credits the reward to the wallet, the inventory or the roster.
  void RecieveReward() const;
  Resource GetResource() const { return {resType, resId, resNumber}; }

  bool operator==(const Reward&) const = default;

  ResourceType resType = ResourceType::MoneyType;
  int resId = 0;
  int64_t resNumber = 0;
};

}  // namespace mergehold
