/*
 * Checks the player's wallet and the reward helpers around it. The fixture boots a game and
 * records two kinds of event in one list, so a test can compare the balance, the stored text and
 * the order of events after a call. Payments, additions and stamina refills go through
 * PlayerMoney, while the last tests need no running game. Starting balances, such as 10'000 coins
 * and 120 stamina, come from the booted game.
 */
#include "framework/util/event_dispatcher.h"
#include "game/bootstrap/utility_manager.h"
#include "game/player/player_character.h"
#include "game/player/player_money.h"
#include "game_test.h"

namespace mergehold {
namespace {

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

class WalletTest : public GameTest {
 protected:
  WalletTest() {
    // Boot comes before the listeners, so events fired while booting are not in the list and each
    // test starts with it empty.
    Boot();
    for (const EventID id : {EventID::UpdateResource, EventID::ReduceStamina}) {
      RegisterListener(&*runtime, id, [this, id](Component*, const std::any&) { events.push_back(id); });
    }
  }

  PlayerMoney& Wallet() { return GetModule<PlayerMoney>(); }

  std::vector<EventID> events;
};

TEST_F(WalletTest, PaysOnlyWhatItHolds) {
  using enum EventID;
  // The rows share one wallet and depend on their order: the first stamina row spends all 120,
  // which is why the next cannot pay 1. A refused payment still fires its events, except for a
  // negative price, which fires none.
  const struct {
    int id;
    int64_t price;
    bool paid;
    int64_t left;
    std::vector<EventID> events;
  } cases[] = {{MoneyType::Coin, 10'001, false, 10'000, {UpdateResource}},
               {MoneyType::Coin, -1, false, 10'000, {}},
               {MoneyType::Stamina, 120, true, 0, {UpdateResource, ReduceStamina}},
               {MoneyType::Stamina, 1, false, 0, {UpdateResource, ReduceStamina}},
               {MoneyType::VipPoint, 5, false, 0, {UpdateResource}},
               {MoneyType::SummonPoint, 0, true, 0, {UpdateResource}}};
  for (const auto& payment : cases) {
    SCOPED_TRACE(fmt::format("{} of money {}", payment.price, payment.id));
    EXPECT_EQ(Wallet().SubOne(payment.id, payment.price), payment.paid);
    // The closing brace after the number makes the match exact: without it, an expected 1 would
    // also match a stored 10'000.
    EXPECT_THAT(Stored("RESOURCE_DATA"),
                HasSubstr(fmt::format(R"("id":{},"number":{}}})", payment.id, payment.left)));
    EXPECT_EQ(std::exchange(events, {}), payment.events);
  }
}

TEST_F(WalletTest, RefusesANegativeOrOverflowingAddition) {
  EXPECT_FALSE(Wallet().AddOne(MoneyType::Coin, -1));
  // With 10'000 coins held, this would end one above the largest int64_t. One coin less, as added
  // below, just fits.
  EXPECT_FALSE(Wallet().AddOne(MoneyType::Coin, kMost - 9'999));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Wallet().AddOne(MoneyType::Coin, kMost - 10'000));
  EXPECT_EQ(Balance(MoneyType::Coin), kMost);
}

TEST_F(WalletTest, AListIsOneEventAndARefusalStopsNothing) {
  const std::vector amounts = {Resource::Money(MoneyType::Gem, 5), Resource::Money(MoneyType::Coin, 100)};
  EXPECT_FALSE(Wallet().IsEnoughManyMoney(amounts, false));
  // The 5 gems cannot be paid and are skipped, yet the 100 coins after them are taken. That is one
  // event for the whole list, and adding the list back is the second; asking fires none.
  Wallet().SubManyMoney(amounts);
  EXPECT_EQ(Balance(MoneyType::Gem), 0);
  EXPECT_EQ(Balance(MoneyType::Coin), 9'900);
  Wallet().AddManyMoney(amounts);
  EXPECT_TRUE(Wallet().IsEnoughManyMoney(amounts, false));
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(WalletTest, StaminaStepsOnTheIntervalAndMayOvershootOnce) {
  Wallet().SetOne(MoneyType::Stamina, 118);
  // At 300 the bonus of 5 is added whole, so 118 passes the cap of 120 and becomes 123. From there
  // the next interval adds nothing.
  for (const auto& [now, stamina] : {std::pair{299, 118}, {300, 123}, {600, 123}}) {
    Wallet().AddStaminaPerTimeInterval(now);
    EXPECT_EQ(Balance(MoneyType::Stamina), stamina);
  }
}

TEST_F(WalletTest, OfflineStaminaCountsIntervalsUpToTheCap) {
  constexpr int64_t kTen = kNewYear + 10 * kHour;
  // Offline, an interval is worth 1. What counts is the interval marks reached, not the length:
  // starting one second before kTen takes in kTen, kTen + 300 and kTen + 600, hence 13. A balance
  // above the cap is kept, and neither the very early start nor a clock that went back adds
  // anything.
  const std::array<int64_t, 4> cases[] = {{10, kTen, kTen + 600, 12},   {10, kTen - 1, kTen + 600, 13},
                                          {10, kTen, kTen + kDay, 120}, {130, kTen, kTen + kDay, 130},
                                          {10, 9'999, kTen, 10},        {10, kTen, kTen - kDay, 10}};
  for (const auto& [held, from, to, expected] : cases) {
    Wallet().SetOne(MoneyType::Stamina, held);
    Wallet().AddStaminaOffLine(from, to);
    EXPECT_EQ(Balance(MoneyType::Stamina), expected) << from << " to " << to;
  }
}

TEST_F(WalletTest, OfTwoEntriesTheFirstIsTheBalance) {
  // The text has to be in place before the restarted game first asks for its wallet, which reads
  // it then.
  Restart();
  Prefs().SetString("RESOURCE_DATA", R"({"0":[{"id":0,"number":1},{"id":0,"number":50}]})");
  Wallet().AddOne(MoneyType::Coin, 2);
  EXPECT_EQ(Stored("RESOURCE_DATA"), R"({"0":[{"type":0,"id":0,"number":3},{"type":0,"id":0,"number":50}]})");
}

TEST_F(WalletTest, RewardsAreTakenOnlyWhenAllFitTogether) {
  constexpr auto kMoney = ResourceType::MoneyType;
  constexpr auto kHero = ResourceType::CharacterType;
  GetModule<PlayerCharacter>();  // Owns 20004 once, but not 20001.
  // Entries for the same money are summed before the check: each coin entry of the second case
  // fits alone, but together they are one too many. A hero counts the copies owned, so 20004 has
  // room for kMost - 1 and 20001 for kMost.
  const std::pair<std::vector<Reward>, bool> cases[] = {
      {{{kMoney, MoneyType::Coin, kMost - 10'000}, {kMoney, MoneyType::Gem, kMost}}, true},
      {{{kMoney, MoneyType::Coin, kMost - 10'000}, {kMoney, MoneyType::Coin, 1}}, false},
      {{{kMoney, MoneyType::VipPoint, kMost}, {kMoney, MoneyType::Coin, -5}}, true},
      {{{kHero, 20004, kMost - 1}, {ResourceType::ItemType, 1001, 3}}, true},
      {{{kHero, 20004, kMost}}, false},
      {{{kHero, 20001, kMost}}, true}};
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Reward::CanRecieveManyRewards(cases[i].first), cases[i].second) << "case " << i;
  EXPECT_EQ(Balance(MoneyType::Coin), 10'000) << "asking changes nothing";
}

TEST(Rewards, DuplicatesMergeIntoTheFirst) {
  constexpr auto kMoney = ResourceType::MoneyType;
  constexpr auto kItem = ResourceType::ItemType;
  std::vector<Reward> rewards = {
      {kMoney, 0, 10}, {kMoney, 1, 1}, {kMoney, 0, 5}, {kItem, 1, 1}, {kMoney, 1, 2}};
  const std::vector<Reward> merged = {{kMoney, 0, 15}, {kMoney, 1, 3}, {kItem, 1, 1}};
  // Changes the list in place as well as returning it. Type and id must both match, so item 1
  // stays apart from money 1, and the order is that of first appearance.
  EXPECT_EQ(Reward::FixDuplicateRewards(rewards), merged);
  EXPECT_EQ(rewards, merged);
}

TEST(FormatNumber, TruncatesToTheLargestUnit) {
  // The step to "1B" falls where a float rounds up: its neighbours there are 999'999'936 and
  // 1'000'000'000, and the halfway value 999'999'968 goes to the upper one. Negative amounts get
  // no unit.
  const std::pair<int64_t, std::string_view> cases[] = {
      {999, "999"},          {1'999, "1K"},       {999'999, "999K"},     {1'000'000, "1M"},
      {999'999'967, "999M"}, {999'999'968, "1B"}, {2'500'000'000, "2B"}, {-5'000, "-5000"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(UtilityManager::FormatNumber(amount), text);
}

}  // namespace
}  // namespace mergehold
