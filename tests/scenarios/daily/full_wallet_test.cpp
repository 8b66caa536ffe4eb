// Trades whose pay the wallet cannot take, because a balance is at its cap.
#include <limits>

#include "game/player/player_daily_reward.h"
#include "game/player/player_money.h"
#include "scenarios/daily/menu_test.h"

namespace mergehold {
namespace {

/// The records of what the player holds and of what they have been given.
std::vector<std::string> Records() {
  using namespace KeyUtils;
  // The calendar writes its claims only with the next time save.
  DataPlayer::GetModule<PlayerDailyReward>().Save();
  std::vector<std::string> records;
  for (std::string_view key :
       {RESOURCE_DATA, INVENTORY_DATA, CHARACTER_DATA, SHOP_DATA, QUEST_DATA, DAILY_REWARD_DATA})
    records.push_back(Prefs().GetString(key));
  return records;
}

struct Trade {
  std::vector<const char*> leadingThere;
  const char* trade;
  /// A step that the trade may offer, such as the store's own button, pressed if it comes.
  const char* thenIfOffered = nullptr;
};

class FullWallet : public MenuTest, public testing::WithParamInterface<Trade> {};

TEST_P(FullWallet, LeavesTheGoodsAndTheClaimAsTheyWere) {
  Start();
  Wait(1);  // A scene that has just begun is still opening its first window.
  for (const int id :
       {MoneyType::Coin, MoneyType::Gem, MoneyType::Stamina, MoneyType::Exp, MoneyType::DailyQuestPoint})
    DataPlayer::GetModule<PlayerMoney>().SetOne(id, std::numeric_limits<int64_t>::max());
  for (const char* control : GetParam().leadingThere) Tap(control);
  const std::vector<std::string> before = Records();
  Tap(GetParam().trade);
  Wait(1);
  if (GetParam().thenIfOffered && CanReach(GetParam().thenIfOffered)) {
    Click(GetParam().thenIfOffered);
    Wait(1);
  }
  EXPECT_EQ(Records(), before);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheCap, FullWallet,
    testing::Values(Trade{{"home_main/inventory", "item_tab", "UIModuleInventoryItemView0"}, "sell_item_btn"},
                    Trade{{"daily_reward"}, "ui_daily_reward/claim_btn"},
                    Trade{{"daily_quest"}, "ui_quest/claim_btn"},
                    Trade{{"daily_quest"}, "ui_quest/claim_chest"},
                    Trade{{"home_main/shop"}, "raw_pack_shop/purchase_btn", "buy_btn"},
                    Trade{{"home_main/shop"}, "raw_pack_shop/pack_0/free_btn", "close_ad"}));

}  // namespace
}  // namespace mergehold
