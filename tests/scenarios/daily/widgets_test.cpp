/*
 * Checks the small views that show an item, a price, a balance or a countdown, each instantiated
 * on its own. The fixture starts the game in its constructor, so the tables and the wallet are
 * there before a test makes its view. A test then feeds the view a resource or a time, or changes
 * the wallet, and reads the text, sprite or fill of the view's named children.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/campaign_tables.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/player/player_money.h"
#include "scenarios/daily/menu_test.h"
#include "widgets/money_bar_view.h"
#include "widgets/price_views.h"
#include "widgets/time_bar_view.h"

namespace mergehold {
namespace {

using namespace LoadResourceController;

class WidgetsTest : public MenuTest {
 protected:
  WidgetsTest() { Start(); }

  static PlayerMoney& Wallet() { return DataPlayer::GetModule<PlayerMoney>(); }
  // The child is dereferenced without a check, so the name has to exist in the view. The countdown
  // tests pass "time" instead of the default.
  static std::string Label(const Component& view, std::string_view name = "value") {
    return view.Object().Find(name)->Require<Text>().GetText();
  }
  static const Image& Picture(const Component& view, std::string_view name) {
    return view.Object().Find(name)->Require<Image>();
  }
};

TEST_F(WidgetsTest, OnlyAnItemTakesItsRaritysFrame) {
  auto& view = Instantiate<IconView>(*GetIconView());
  const ItemStatData& item = GetItemStat()->dataGroups.back();
  // One view takes all three resources in turn, so a frame left over from the item would show up
  // in the later cases, which expect rarity 0. The coins come last because the label is read after
  // the loop: 1500 is cut down to 1K.
  const std::pair<Resource, int> cases[] = {{{ResourceType::ItemType, item.id, 1}, item.rarity},
                                            {{ResourceType::CharacterType, 20001, 1}, 0},
                                            {Resource::Money(MoneyType::Coin, 1500), 0}};
  for (const auto& [resource, rarity] : cases) {
    view.SetData(resource);
    EXPECT_EQ(Picture(view, "frame").sprite, GetFrameWithRarity(rarity));
  }
  EXPECT_EQ(Label(view), "1K");
}

TEST_F(WidgetsTest, ACostStandsBehindItsSign) {
  using enum RequireViewType;
  auto& view = Instantiate<MoneyBarRequireView>(*GetMoneyBarRequireView());
  // The cast value 9 is none of the four signs listed before it and is shown with the same x as
  // Mul.
  const std::pair<RequireViewType, const char*> cases[] = {
      {Mul, "x1K"}, {Add, "+1K"}, {Div, ":1K"}, {Sub, "- 1K"}, {RequireViewType(9), "x1K"}};
  for (const auto& [type, text] : cases) {
    view.type = type;
    view.SetData(Resource::Money(MoneyType::Coin, 1500));
    EXPECT_EQ(Label(view), text);
  }
}

TEST_F(WidgetsTest, AnExactAmountIsEnough) {
  auto& bar = Instantiate<MoneyBarRequireView>(*GetMoneyBarRequireView());
  auto& material = Instantiate<RequireIconView>(*GetRequireIconView());
  // At a price of 50, holding 49 gives the red text and holding exactly 50 the green one.
  const std::pair<int, const char*> cases[] = {{49, "<color=#fd3e3e>49/50</color>"},
                                               {50, "<color=#60FF00>50/50</color>"}};
  for (const auto& [held, text] : cases) {
    Wallet().SetOne(MoneyType::Gem, held);
    bar.SetRequirementData(Resource::Money(MoneyType::Gem, 50));
    material.SetData(Resource::Money(MoneyType::Gem, 50));
    // Case is ignored because the hex digits of a colour mean the same in either case.
    EXPECT_STRCASEEQ(Label(bar).c_str(), text);
    EXPECT_STRCASEEQ(Label(material).c_str(), text);
  }
}

TEST_F(WidgetsTest, LevelAndStaminaFillTheBar) {
  auto& bar = Instantiate<MoneyBarView>(*GetMoneyBarView());
  const auto& levels = GetLevelConfigCollection()->dataGroups;
  // The experience between the second and the third row of the table. The bar shows the share of
  // it already earned: one point short of the third row still names the lower level and fills
  // (span - 1) / span.
  const int64_t span = levels[2].exp - levels[1].exp;
  const int cap = GetStaminaConfigCollection()->dataGroups.maxStamina;
  // Amounts past the end are kept in the text but not in the fill: with 30 above the stamina cap
  // the label shows the full amount, while the fill stays at 1. Experience beyond the last row
  // names the last level.
  const std::tuple<int, int64_t, std::string, float> cases[] = {
      {MoneyType::Exp, levels[1].exp, std::to_string(levels[1].level), 0},
      {MoneyType::Exp, levels[2].exp - 1, std::to_string(levels[1].level),
       static_cast<float>(span - 1) / span},
      {MoneyType::Exp, levels.back().exp + 1, std::to_string(levels.back().level), 1},
      {MoneyType::Stamina, 1, fmt::format("1/{}", cap), 1.0f / cap},
      {MoneyType::Stamina, cap + 30, fmt::format("{}/{}", cap + 30, cap), 1}};
  for (const auto& [id, amount, text, fill] : cases) {
    bar.SetData(Resource::Money(id, amount));
    EXPECT_EQ(Label(bar), text);
    EXPECT_FLOAT_EQ(Picture(bar, "fill").fillAmount, fill) << text;
  }
  // Coins switch the fill's object off, even on a bar that has just shown stamina.
  bar.SetData(Resource::Money(MoneyType::Coin, 5));
  EXPECT_FALSE(Picture(bar, "fill").Object().IsActive());
}

TEST_F(WidgetsTest, AMoneyBarFollowsTheWalletWhileItIsEnabled) {
  auto& bar = Instantiate<MoneyBarView>(*GetMoneyBarView());
  // The kind of money is changed while the bar is disabled, so that the next enabling already
  // works with gems.
  bar.Object().SetActive(false);
  bar.moneyType = MoneyType::Gem;
  bar.Object().SetActive(true);
  Wallet().SetOne(MoneyType::Gem, 12);
  EXPECT_EQ(Label(bar), "12");

  // A disabled bar misses the change to 34 and keeps 12. Enabling it has to read the balance at
  // once, without waiting for another change.
  bar.Object().SetActive(false);
  Wallet().SetOne(MoneyType::Gem, 34);
  EXPECT_EQ(Label(bar), "12");
  bar.Object().SetActive(true);
  EXPECT_EQ(Label(bar), "34");
}

TEST_F(WidgetsTest, OnlyACountdownWithACallbackReplacesARecordedOne) {
  auto& bar = Instantiate<TimeBarView>(*GetTimeBarView());
  bar.SetTimeADay(nullptr);
  // Without a callback this call leaves the day's countdown running. Had it taken over, the label
  // would show a few seconds instead of nearly twelve hours.
  bar.SetTimeWithMileStone(5);
  Wait(2);
  EXPECT_EQ(Label(bar, "time"), "11:59:57");

  std::string calls;
  // The next call has a callback too and takes this one's place. The wait of 4 seconds is longer
  // than both countdowns, so a replaced one that lived on would leave its word in the string. The
  // bar is inactive meanwhile, which must not hold up the callback.
  bar.SetTimeWithMileStone(2, [&] { calls += "replaced "; });
  bar.SetTimeWithMileStone(3, [&] { calls += "done"; });
  bar.Object().SetActive(false);
  Wait(4);
  EXPECT_EQ(calls, "done");
  EXPECT_EQ(Label(bar, "time"), "00:00:00");
}

TEST_F(WidgetsTest, AStoppedOrDestroyedCountdownNeverCallsBack) {
  bool called = false;
  auto& stopped = Instantiate<TimeBarView>(*GetTimeBarView());
  // The first one is over at once, and must not take the place of the one that it starts.
  stopped.SetTimeWithMileStone(0, [&] { stopped.SetTimeWithMileStone(2, [&] { called = true; }); });
  // Ends the two-second countdown that the first callback has started.
  stopped.StopCountDown();

  auto& destroyed = Instantiate<TimeBarView>(*GetTimeBarView());
  destroyed.SetTimeWithMileStone(2, [&] { called = true; });
  destroyed.Object().Destroy();

  // Outlasts both two-second countdowns, so either of them would have set the flag by now.
  Wait(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(Label(stopped, "time"), "");
}

}  // namespace
}  // namespace mergehold
