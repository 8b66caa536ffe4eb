/*
 * Dresses and levels the line-up by tapping through the inventory, and reads the player's data to
 * choose each tap and to check its effect. The order in Outfit matters: the reserves' items have
 * to reach the bag before it is emptied, and selling comes before spending. Lists and offers are
 * worked out again after each change, since a tap can alter what is worn, owned or affordable.
 */
#include "playtest/bot/outfitting.h"

#include <algorithm>

#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/player/player_character.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"
#include "playtest/bot/gestures.h"

namespace mergehold::bot {
namespace {

/// The bot takes one level of a hero to be worth this many levels of an item.
constexpr int kItemLevelsPerHeroLevel = 4;
constexpr int kLineUpColumns = 6;

PlayerCharacter& Roster() { return DataPlayer::GetModule<PlayerCharacter>(); }
PlayerInventory& Inventory() { return DataPlayer::GetModule<PlayerInventory>(); }

/// The roster's own heroes, whose levels are up to date.
std::vector<CharacterPtr> LineUp() {
  std::vector<CharacterPtr> heroes = Roster().GetAllHeroFoundationList();
  // The lookup matters to Select as well, which compares this pointer with the roster's current
  // hero.
  for (CharacterPtr& hero : heroes) hero = Roster().GetCharacterWithId(hero->id);
  return heroes;
}

bool IsInLineUp(int heroId) { return std::ranges::count(LineUp(), heroId, &Resource::id) > 0; }

int KindOf(const ItemPtr& item) { return PlayerMoney::GetRealItemId(item->id); }

/// The rarity of what the hero wears of that kind; -1 for nothing.
int WornRarity(const CharacterPtr& hero, int kind) {
  const std::vector<ItemPtr> worn = Inventory().GetEquipmentItemWithIdCharacter(hero->id);
  const auto item = std::ranges::find(worn, kind, KindOf);
  return item == worn.end() ? -1 : (*item)->rarity;
}

void Select(Driver& game, const CharacterPtr& hero) {
  OpenTab(game, "inventory");
  while (Roster().GetCurrentCharacter() != hero) game.Click("right_btn");
}

void OpenWorn(Driver& game, const CharacterPtr& hero, const ItemPtr& item) {
  constexpr std::string_view kSlots[] = {"weapon", "armor", "amulet", "ring"};
  Select(game, hero);
  // Kinds count from 1, so kind 1 opens the weapon slot and kind 4 the ring slot.
  Press(game, fmt::format("{}_slot/worn", kSlots[KindOf(item) - 1]));
}

void UndressReserves(Driver& game) {
  for (const CharacterPtr& hero : Roster().GetAllCharacter()) {
    if (IsInLineUp(hero->id)) continue;
    for (const ItemPtr& item : Inventory().GetEquipmentItemWithIdCharacter(hero->id)) {
      OpenWorn(game, hero, item);
      // On an item that is already worn, the same button takes it off.
      Press(game, "equip_btn");
    }
  }
}

/// Deals with the bag's first item until there is none. What a hero takes off comes round again.
void EmptyBag(Driver& game) {
  while (const ItemPtr item = Inventory().GetItem(0)) {
    const auto wornRarity = [&](const CharacterPtr& hero) { return WornRarity(hero, KindOf(item)); };
    // Picks the hero with the least rare item of this kind, where wearing none counts as -1. On a
    // tie the first in the line-up is taken.
    const CharacterPtr neediest = std::ranges::min(LineUp(), {}, wornRarity);
    Select(game, neediest);
    PressIfShown(game, "item_tab");
    // The grid's first cell is taken to show item 0 of the bag, the one decided on here.
    PressInList(game, "item_grid", "item_grid/row_0/UIModuleInventoryItemView0");
    // Only a strictly rarer item is put on: rarity 2 is sold if the neediest hero wears a 2, and
    // worn if that slot is empty. What is taken off is therefore less rare than what replaced it,
    // so the loop comes to an end.
    Press(game, item->rarity > wornRarity(neediest) ? "equip_btn" : "sell_item_btn");
    if (Inventory().GetItem(0) == item) game.Fail("an item does not leave the bag");
  }
}

/// The next level of a hero, or of an item that the hero wears.
struct Upgrade {
  CharacterPtr hero;
  ItemPtr item;
  Resource price;

  // A lower figure is a better bargain. An item level at 100 counts as 400 and loses to a hero
  // level at 300.
  int64_t PriceForItsWorth() const { return price.number * (item ? kItemLevelsPerHeroLevel : 1); }
};

std::optional<Upgrade> BestBargain() {
  const UpgradeItemData& itemRules = LoadResourceController::GetUpgradeItemCollection()->dataGroups;
  const CharacterLevelCollection& levels = *LoadResourceController::GetCharacterLevelCollection();
  std::vector<Upgrade> offers;
  for (const CharacterPtr& hero : LineUp()) {
    // Without data for the next level, the hero makes no offer. Heroes are priced by the level to
    // be reached and items by the level they have: at level 4, a hero looks up 5 and an item 4.
    if (const CharacterLevelData* next = levels.GetCharacterLevelData(hero->level + 1))
      offers.push_back({hero, nullptr, next->GetResources().front()});
    for (const ItemPtr& item : Inventory().GetEquipmentItemWithIdCharacter(hero->id)) {
      if (!item->IsMaxLevel()) offers.push_back({hero, item, itemRules.GetPrices(item->level).front()});
    }
  }
  if (offers.empty()) return std::nullopt;
  // Among equal prices, whoever has fallen behind comes first.
  return std::ranges::min(offers, {}, [](const Upgrade& offer) {
    return std::pair(offer.PriceForItsWorth(), offer.hero->level);
  });
}

void SpendCoins(Driver& game) {
  // Stops as soon as the best bargain is too dear, without falling back on a lesser one. With 200
  // coins, a hero level at 300 ends the spending even if an item level costs 100.
  for (auto offer = BestBargain(); offer && CanPay(offer->price); offer = BestBargain()) {
    const int64_t before = Held(offer->price.id);
    if (offer->item) {
      OpenWorn(game, offer->hero, offer->item);
      game.Click("upgrade_btn");
      Press(game, "close_btn");
    } else {
      Select(game, offer->hero);
      game.Click("level_up_btn");
    }
    // An unchanged balance would bring the same offer round for ever.
    if (Held(offer->price.id) == before) game.Fail("an upgrade was not bought");
  }
}

}  // namespace

void Outfit(Driver& game) {
  UndressReserves(game);
  EmptyBag(game);
  SpendCoins(game);
}

void SwapIn(Driver& game, int heroId, int slot) {
  if (IsInLineUp(heroId)) return;
  const std::vector<CharacterPtr> roster = Roster().GetAllCharacter();
  // The picker is taken to list the heroes in the roster's order, six to a row, so index 8 is row
  // 1, view 2. The hero has to be in the roster, or the index would point past its end.
  const auto index = std::ranges::find(roster, heroId, &Resource::id) - roster.begin();
  OpenTab(game, "world");
  Press(game, "play_campaign_button");
  Press(game, fmt::format("lineup_slot_{}", slot));
  Press(game, fmt::format("row_{}/UIModuleInventoryCommonItemView{}", index / kLineUpColumns,
                          index % kLineUpColumns));
  Press(game, "close_btn");
  if (!IsInLineUp(heroId)) game.Fail("the hero did not join the line-up");
}

int LineUpLevel() {
  const std::vector<CharacterPtr> heroes = LineUp();
  int sum = 0;
  for (const CharacterPtr& hero : heroes) sum += hero->level;
  // Whole-number division rounds down: levels 3, 4 and 4 give 3. The line-up needs at least one
  // hero, or this divides by zero.
  return sum / static_cast<int>(heroes.size());
}

}  // namespace mergehold::bot
