/*
 * Turns the server's reply into rewards, or into nothing when any part of it is refused. Parse
 * reads the document through the Describe methods, the AfterRead checks refuse bad entries and
 * excessive totals, and the resulting DataError is caught in Parse. Callers therefore get a
 * complete list or nullopt, never the valid part of a bad reply.
 */
#include "screens/giftcode/gift_code_reward.h"

#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/economy/character_resource.h"

namespace mergehold::inline GiftCode {
namespace {

// Looks the id up in the table that belongs to its type, since the same id can mean different
// things in different types.
bool Exists(const Reward& reward) {
  using namespace LoadResourceController;
  switch (reward.resType) {
    case ResourceType::MoneyType:
      return GetMoneyIcon(reward.resId) != nullptr;
    case ResourceType::ItemType:
      return GetItemStat()->GetItemStatDataWithItemId(reward.resId) != nullptr;
    case ResourceType::CharacterType:
      // The keep has stats too, but no place in the roster.
      return reward.resId != CharacterId::kTarget &&
             GetCharacterStat()->GetItemStatDataWithItemId(reward.resId) != nullptr;
  }
  // The type is a plain number cast to the enum, so a value that matches no case ends up here.
  return false;
}

}  // namespace

void GiftCodeItem::Describe(Fields<GiftCodeItem>& fields) {
  // A reply may carry further fields without being refused.
  fields.IgnoreUnknown();
  fields.Required("id", &GiftCodeItem::id);
  fields.Required("number", &GiftCodeItem::number);
  fields.Required("type", &GiftCodeItem::type);
}

void GiftCodeItem::AfterRead(const DataNode& node) const {
  if (number < 0) node.Fail("the number is negative");
  if (!Exists(GetReward())) node.Fail(fmt::format("there is no resource {} of type {}", id, type));
}

void GiftCodeReward::Describe(Fields<GiftCodeReward>& fields) {
  fields.IgnoreUnknown();
  // The reply's key is "item", in the singular, although it holds a list.
  fields.Required("item", &GiftCodeReward::items);
}

void GiftCodeReward::AfterRead(const DataNode& node) const {
  // The sum is 64 bits wide because two numbers of 2,000,000,000 would already overflow an int.
  // Money is left out: 5000 coins, 60 items and 40 heroes count as 100 and pass, and one more hero
  // is refused.
  int64_t pieces = 0;
  for (const GiftCodeItem& item : items) {
    if (item.GetReward().resType != ResourceType::MoneyType) pieces += item.number;
  }
  if (pieces > kMaxPieces) node.Fail(fmt::format("{} items and heroes are too many", pieces));
}

std::optional<std::vector<Reward>> GiftCodeReward::Parse(std::string_view body) {
  try {
    const Document document = Document::Parse("the gift-code reply", body);
    std::vector<Reward> rewards;
    for (const GiftCodeItem& item : ReadAs<GiftCodeReward>(document.Root()).items) {
      // Crediting none of a hero would still put the hero on the roster.
      if (item.number > 0) rewards.push_back(item.GetReward());
    }
    // A reply whose numbers are all zero yields an empty list, which is a success and differs from
    // nullopt.
    return Reward::FixDuplicateRewards(rewards);
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace mergehold::inline GiftCode
