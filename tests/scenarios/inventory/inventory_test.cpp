/*
 * Drives the inventory screen of a running game by presses and compares what it shows with the
 * player's own data. The fixture fills the bag with known items, opens the tab, and gives short
 * ways to the bag, the worn items and the shown attack. The scenarios equip, upgrade, sell, level
 * and preview, and each one restarts the game before its last checks, so that these see what was
 * kept. The final test needs no screen: it calls StatDifferences on a table of cases.
 */
#include "battle/characters/skins.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "framework/localization/localization.h"
#include "game/config/battle_tables.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/config/stat_tables.h"
#include "game/player/player_inventory.h"
#include "screens/inventory/grid_view.h"
#include "screens/inventory/stat_changes.h"
#include "support/menu_tab_test.h"

namespace mergehold {
namespace {

constexpr int kSword = 1001, kVest = 2001;

class Inventory : public MenuTabTest {
 protected:
  Inventory() : MenuTabTest("home_main/inventory") {}

  static PlayerInventory& Items() { return DataPlayer::GetModule<PlayerInventory>(); }
  // Looked up anew on each call, so after an arrow press or a restart it gives the hero who is
  // current then.
  static CharacterResource& Hero() { return *Roster().GetCurrentCharacter(); }
  static std::vector<ItemPtr> Worn() { return Items().GetEquipmentItemWithIdCharacter(Hero().id); }
  static const UpgradeItemData& UpgradeRules() {
    return LoadResourceController::GetUpgradeItemCollection()->dataGroups;
  }

  /// Leaves only these items in the bag, with their places as inventory ids, and opens it.
  void OpenBagOf(const std::vector<std::pair<int, int>>& idsAndLevels) {
    for (const ItemPtr& item : Items().GetItemResources()) Items().RemoveItem(item);
    // The ids count from 0 in the order of the list: sword, vest, sword become 0, 1 and 2, which
    // the later checks compare.
    int place = 0;
    for (const auto& [id, level] : idsAndLevels) {
      Items().AddItem(ItemResource::CreateInstance(ResourceType::ItemType, id, 1, place++, level));
    }
    Items().Save();
    OpenTab();
    // The window opens on the heroes, so no bag cell can be reached before this press.
    Press("item_tab");
  }

  // Takes a position in the bag, not an inventory id; rows hold five, so 7 is row_1, view 2. The
  // two numbers part as soon as an item leaves the bag.
  static std::string BagCell(int index) {
    return fmt::format("item_grid/row_{}/UIModuleInventoryItemView{}", index / 5, index % 5);
  }
  static std::vector<int> InventoryIds(const std::vector<ItemPtr>& items) {
    std::vector<int> ids;
    for (const ItemPtr& item : items) ids.push_back(item->inventoryId);
    return ids;
  }
  std::vector<int> Bag() { return InventoryIds(Items().GetItemResources()); }
  // std::stof reads the leading number and ignores the rest, so the attack must come first in the
  // text; a text without a leading number throws.
  float ShownAttack() { return std::stof(TextOf("hero_stats")); }
};

TEST_F(Inventory, EquipsExchangesAndTakesOff) {
  OpenBagOf({{kSword, 0}, {kVest, 0}, {kSword, 4}});
  const float bare = ShownAttack();
  // The two swords differ only in level, 0 and 4, so the shown attack tells which of them is worn.
  const float plain = Items().GetItem(0)->itemStats.at(0).baseStat.Value();
  const float honed = Items().GetItem(2)->itemStats.at(0).baseStat.Value();
  EXPECT_FALSE(CanReach("weapon_slot/worn"));

  Press(BagCell(0));
  Press("equip_btn");
  Expect("Atk +");
  EXPECT_FLOAT_EQ(ShownAttack(), bare + plain);
  EXPECT_EQ(Bag(), (std::vector{1, 2}));

  // The bag is now {1, 2}, so cell 1 is the sword of level 4. The sword it replaces goes to the
  // end of the bag, which becomes {1, 0}.
  Press(BagCell(1));
  Press("equip_btn");
  EXPECT_FLOAT_EQ(ShownAttack(), bare + honed);
  Wait(2);
  EXPECT_FALSE(Shows("Atk +"));

  RestartInTab();
  EXPECT_EQ(Bag(), (std::vector{1, 0}));
  EXPECT_EQ(InventoryIds(Worn()), std::vector{2});
  EXPECT_FLOAT_EQ(ShownAttack(), bare + honed);

  Press("weapon_slot/worn");
  // One button both puts on and takes off; its label tells which it will do.
  EXPECT_EQ(TextOf("equip_btn"), R::inventory::unequip());
  Press("equip_btn");
  Expect("Atk -");
  EXPECT_FLOAT_EQ(ShownAttack(), bare);
  EXPECT_FALSE(CanReach("weapon_slot/worn"));

  Restart();
  EXPECT_EQ(Bag(), (std::vector{1, 0, 2}));
  EXPECT_TRUE(Worn().empty());
}

TEST_F(Inventory, UpgradesAWornItemToItsCapAndTheHeroWithIt) {
  // A throwaway item, made only to learn the rarity, on which the cap depends.
  const int rarity = ItemResource(ResourceType::ItemType, kSword, 1, 0, 0).rarity;
  const int cap = UpgradeRules().GetMaxLevel(rarity);
  OpenBagOf({{kSword, cap - 2}});
  const float bare = ShownAttack();
  Press(BagCell(0));
  Press("equip_btn");
  Press("weapon_slot/worn");

  // Prices are looked up by the level being left: cap - 2 for the first step, cap - 1 for the
  // second.
  const int64_t first = UpgradeRules().GetPrices(cap - 2).at(0).number;
  const int64_t second = UpgradeRules().GetPrices(cap - 1).at(0).number;
  SetCoins(first - 7);
  Press("upgrade_btn");
  ExpectShortfall(7);
  EXPECT_EQ(Worn().at(0)->level, cap - 2);
  EXPECT_EQ(Coins(), first - 7);

  SetCoins(kFortune);
  Press("upgrade_btn");
  Expect(" (+");
  Press("upgrade_btn");
  EXPECT_FALSE(Shows(" (+"));
  // Levels are stored from 0 but shown from 1, so an item at the cap shows cap + 1 on both sides.
  Expect(fmt::format("Level :{0}/{0}", cap + 1));
  EXPECT_FLOAT_EQ(ShownAttack(), bare + Worn().at(0)->itemStats.at(0).baseStat.Value());
  // A third press at the cap must cost nothing: the coins below are down by two prices only.
  Press("upgrade_btn");
  Expect(R::inventory::reach_max());

  Restart();
  EXPECT_EQ(Worn().at(0)->level, cap);
  EXPECT_EQ(Coins(), kFortune - first - second);
}

TEST_F(Inventory, ASoldItemIsGoneAtOnceAndAWornOneCannotBeSold) {
  OpenBagOf({{kSword, 0}, {kVest, 0}});
  const auto* sale = LoadResourceController::GetSellItemCollection()->GetSellData(Items().GetItem(1)->rarity);
  const int64_t price = sale->GetPrice().number;
  SetCoins(kFortune);
  Press(BagCell(1));
  // Gathered while the panel is open, because the clicks below are emitted on the buttons
  // themselves, whether or not a player could still reach them.
  std::vector<Button*> buttons;
  for (const char* name : {"sell_item_btn", "equip_btn", "upgrade_btn"})
    buttons.push_back(Find(name).Get<Button>());
  Press("sell_item_btn");
  EXPECT_FALSE(CanReach(BagCell(1)));
  // As if pressed while the panel was leaving.
  for (Button* button : buttons) button->clicked.Emit();
  // A late equip would show here, and a second sale as a second price in the coins at the end.
  EXPECT_TRUE(Worn().empty());

  Press(BagCell(0));
  Press("equip_btn");
  Expect(Localization::Current().Get("inventory", "bag_empty"));
  Press("weapon_slot/worn");
  Press("sell_item_btn");

  Restart();
  EXPECT_TRUE(Bag().empty());
  EXPECT_EQ(InventoryIds(Worn()), std::vector{0});
  EXPECT_EQ(Coins(), kFortune + price);
}

TEST_F(Inventory, LevelsAHeroUpToTheLastLevel) {
  // The row of a level holds the price of reaching it, so a hero at top - 1 pays the last row.
  const CharacterLevelData& last = LoadResourceController::GetCharacterLevelCollection()->dataGroups.back();
  const int top = last.level;
  const int64_t price = last.GetResources().at(0).number;
  Hero().level = top - 1;
  // Three copies are shown as (+2), the number beyond the first.
  Hero().number = 3;
  OpenTab();
  const float before = ShownAttack();
  EXPECT_EQ(TextOf("hero_level"), fmt::format("Lv.{} (+2)", top - 1));

  SetCoins(price - 1);
  Press("level_up_btn");
  ExpectShortfall(1);
  EXPECT_EQ(Hero().level, top - 1);
  EXPECT_EQ(Coins(), price - 1);

  for (const Resource& cost : last.GetResources()) Wallet().SetOne(cost.id, kFortune);
  Press("level_up_btn");
  EXPECT_GT(ShownAttack(), before);
  EXPECT_NO_THROW(Find("level_up_1"));
  Expect(fmt::format("Lv. {}", top));
  // One more click at the last level; a further level or a second payment would show after the
  // restart.
  ClickAt(PointOn("level_up_btn"));

  Restart();
  EXPECT_EQ(Hero().level, top);
  EXPECT_EQ(Coins(), kFortune - price);
}

TEST_F(Inventory, PreviewsEveryStarAndWrapsWithoutSavingIt) {
  OpenTab();
  const auto& ally = Find("hero_stage/ally").Require<SkeletonGraphic>();
  const float first = ShownAttack();
  const int highest = LoadResourceController::GetGamePlayCommonConfig()->dataGroups.mergeMax;
  // The preview starts at one star, so the first press gives two.
  for (int star = 2; star <= highest; ++star) {
    const float before = ShownAttack();
    Press("add_star_btn");
    EXPECT_GT(ShownAttack(), before);
    EXPECT_EQ(ally.SkinName(), SkinForStar(*ally.Data(), star));
    // The row grows by 47 for each star: 129 wide at two stars, 176 at three.
    EXPECT_FLOAT_EQ(Find("first_row").Size().x, 35 + 47 * static_cast<float>(star));
  }
  Press("add_star_btn");
  EXPECT_FLOAT_EQ(ShownAttack(), first);

  // Leaves two stars on show, so that a saved preview would differ from the first attack after the
  // restart.
  Press("add_star_btn");
  RestartInTab();
  EXPECT_FLOAT_EQ(ShownAttack(), first);
}

TEST_F(Inventory, ChoosesTheHeroByArrowsAndByCell) {
  const std::vector<CharacterPtr> roster = Roster().GetAllCharacter();
  OpenBagOf({{kSword, 0}});
  Press(BagCell(0));
  Press("equip_btn");
  // The arrows go round: left of the starting hero stands the last of the roster.
  Press("left_btn");
  EXPECT_EQ(Hero().id, roster.back()->id);
  EXPECT_FALSE(CanReach("weapon_slot/worn"));
  Press("right_btn");
  EXPECT_TRUE(CanReach("weapon_slot/worn"));

  Press("home_main/world");
  OpenTab();
  EXPECT_FALSE(CanReach("item_grid")) << "the window opens on the heroes";
  Press("hero_grid/UIModuleInventoryCommonItemView2");
  EXPECT_NO_THROW(Find("hero_grid/UIModuleInventoryCommonItemView2/hide"));

  RestartInTab();
  EXPECT_EQ(TextOf("name_hero"),
            Localization::Current().Get("hero_name", fmt::format("hero_{}", roster[2]->id)));
}

TEST_F(Inventory, ABagOfFiveThousandKeepsOnlyItsVisibleCells) {
  constexpr int kCount = 5000;
  constexpr size_t kMostCells = 5 * 5;
  // Parentheses make 5000 copies of one pair. The items are alike, so only their inventory ids
  // tell them apart.
  OpenBagOf(std::vector(kCount, std::pair(kSword, 0)));
  SceneObject& grid = Find("item_grid");
  const auto& list = grid.Require<RecyclingList>();
  for (int swipe = 0; swipe < 10; ++swipe) {
    const Vec2 middle = PointOn("item_grid");
    DragBetween(middle + Vec2(0, 120), middle - Vec2(0, 120));
  }
  EXPECT_GT(list.Offset(), 3000);
  EXPECT_FALSE(CanReach("equip_btn")) << "a swipe is no tap";
  EXPECT_LE(grid.GetAllInChildren<UIModuleInventoryItemView>().size(), kMostCells);

  // Equipping returns to the start, and taking off jumps to where the item comes back.
  Wait(3);
  // Rows are 177 apart, so this is the first row that begins below the top edge. At an offset of
  // 3100 the quotient is 17, and row 18 starts at 3186.
  const int row = static_cast<int>(list.Offset() / 177) + 1;
  // Nothing has left the bag yet, so the position still equals the inventory id.
  Press(BagCell(row * 5));
  Press("equip_btn");
  EXPECT_EQ(Worn().at(0)->inventoryId, row * 5);
  EXPECT_EQ(list.Offset(), 0);
  Press("weapon_slot/worn");
  Press("equip_btn");
  // The item taken off comes back last, at position 4999. Selling it makes 4998 the last cell, and
  // its id must be gone from the bag below.
  Press(BagCell(kCount - 1));
  Press("sell_item_btn");
  EXPECT_TRUE(CanReach(BagCell(kCount - 2))) << "a sale keeps the place";
  EXPECT_LE(grid.GetAllInChildren<UIModuleInventoryItemView>().size(), kMostCells);

  Restart();
  EXPECT_EQ(Bag().size(), kCount - 1);
  EXPECT_EQ(std::ranges::count(Bag(), row * 5), 0);
}

// Subtracts what is taken off from what is put on, matching by type. A stat only in the second
// list comes out negative, and equal values are dropped. The result follows the order of the first
// list, then adds what only the second has.
TEST(StatDifferences, CompareByTypeWhateverThePosition) {
  using enum StatType;
  using Stats = std::vector<ItemStat>;
  const std::tuple<Stats, Stats, Stats> cases[] = {
      {{{5, Atk}}, {}, {{5, Atk}}},
      {{}, {{12.5f, Atk}, {3, Hp}}, {{-12.5f, Atk}, {-3, Hp}}},
      {{{5, Atk}, {3, Hp}}, {{3, Hp}, {5, Atk}}, {}},
      {{{5, Atk}}, {{3, Hp}}, {{5, Atk}, {-3, Hp}}},
      {{{9, Def}, {5, Atk}}, {{2, Atk}}, {{9, Def}, {3, Atk}}},
      {{{5, Atk}}, {{3, Hp}, {7, Atk}}, {{-2, Atk}, {-3, Hp}}},
  };
  const auto plain = [](const Stats& stats) {
    std::vector<std::pair<StatType, float>> pairs;
    for (const ItemStat& stat : stats) pairs.emplace_back(stat.statType, stat.baseStat.Value());
    return pairs;
  };
  for (const auto& [putOn, takenOff, changes] : cases)
    EXPECT_EQ(plain(StatDifferences(putOn, takenOff)), plain(changes));
}

}  // namespace
}  // namespace mergehold
