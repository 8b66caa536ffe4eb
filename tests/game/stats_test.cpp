/*
 * Checks the arithmetic of stats from the bottom up: first the modifiers on a single value, then
 * the formulas for base values, then heroes and items built from the small tables. The last test
 * takes a roster from the save and counts random rolls. Expected values are worked out by hand
 * from the table rows.
 */
#include "engine/core/random.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/stat_tables.h"
#include "game/player/player_character.h"
#include "game_test.h"

namespace mergehold {
namespace {

using enum StatModType;
using StatsTest = GameTest;

TEST(BaseStat, AppliesModifiersInTheirOrder) {
  // PercentAdd counts in percent and PercentMult in fractions: (100 + 20) * 1.3 * 1.5 = 234. An
  // explicit order overrides the usual one: 100 * 1.1 + 5 = 115, then * 1.1 = 126.5. Neighbouring
  // PercentAdds are summed first, so 50 and -50 cancel out instead of giving 75.
  const std::pair<std::vector<StatModifier>, float> cases[] = {
      {{{0.5f, PercentMult}, {10, PercentAdd}, {20, Flat}, {20, PercentAdd}}, 234},
      {{{10, PercentAdd, 200}, {5, Flat, 50}, {10, PercentAdd, 3}}, 126.5f},
      {{{50, PercentAdd, 3}, {-50, PercentAdd, 4}}, 100},
      {{{-99.9375f, Flat}}, 0.062f},
      {{{-99.8125f, Flat}}, 0.188f}};
  for (const auto& [modifiers, value] : cases) {
    BaseStat stat(100);
    for (const StatModifier& modifier : modifiers) stat.AddModifier(std::make_shared<StatModifier>(modifier));
    EXPECT_EQ(stat.Value(), value);
  }
}

TEST(BaseStat, NoticesEveryChange) {
  BaseStat stat(10);
  const auto skill = std::make_shared<StatModifier>(1, Flat);
  stat.AddModifier(skill);
  stat.AddModifier(std::make_shared<StatModifier>(2, Flat, &stat));
  stat.AddModifier(std::make_shared<StatModifier>(4, Flat, &stat));
  EXPECT_EQ(stat.Value(), 17);
  stat.baseValue = 20;
  EXPECT_EQ(stat.Value(), 27);
  EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&stat));
  EXPECT_EQ(stat.Value(), 21);
  // An equal copy is not enough; removal goes by the pointer that was added.
  EXPECT_FALSE(stat.RemoveModifier(std::make_shared<StatModifier>(*skill)));
  EXPECT_TRUE(stat.RemoveModifier(skill));
  EXPECT_EQ(stat.Value(), 20);
}

TEST(StatFormulas, RoundHalvesToEven) {
  EXPECT_EQ((StatConfigData{.baseValue = 2.0005f}.GetBaseValue(0)), 2);
  EXPECT_EQ((StatConfigData{.baseValue = 1.2345f}.GetBaseValue(0)), 1.235f);
  EXPECT_EQ((CharacterStatConfigData{{StatType::Atk, 100, 10, 50}}.GetBaseValue(3, 3)), 230);
  const EnemyStatConfigData enemy{{StatType::Hp, 10, 2.5f, 99}};
  // The value is (10 + 2.5 * level) * 2^(star - 1), rounded last: 12.5 gives 12, but two stars
  // give 25, not 24.
  for (const auto& [level, star, value] : {std::tuple{1, 1, 12}, {1, 2, 25}, {3, 1, 18}, {1, 3, 50}}) {
    EXPECT_EQ(enemy.GetBaseValue(level, star), value);
  }
}

TEST_F(StatsTest, AHeroGrowsWithCopiesStarsAndItems) {
  // Level 2 with 3 copies is final level 4, so attack is 10 + 2 * 4 = 18. Each star after the
  // first adds 5.
  CharacterResource hero(ResourceType::CharacterType, 20001, 3, 2);
  const auto attack = [&hero] { return hero.GetStatWithType(StatType::Atk)->baseStat.Value(); };
  EXPECT_EQ(attack(), 18);
  hero.star = 3;
  hero.ReloadCharacterStat();
  EXPECT_EQ(attack(), 28);

  const ItemResource sword(ResourceType::ItemType, 1001, 1, 0, 0);
  const ItemResource ring(ResourceType::ItemType, 4001, 1, 1, 2);
  hero.Equip(sword);
  hero.Equip(ring);
  EXPECT_EQ(attack(), 45);
  hero.UnEquip(sword);
  EXPECT_EQ(attack(), 37.5f);
  // The items also carry Hp, but the hero's table row lists only Atk.
  EXPECT_FALSE(hero.GetStatWithType(StatType::Hp));
}

TEST_F(StatsTest, AnItemPreviewsItsNextLevelUpToTheCap) {
  const ItemResource item(ResourceType::ItemType, 1001, 1, 0, 9);
  EXPECT_EQ(item.GetStatLocalize(" "), "16.5 16.5 ");
  EXPECT_EQ(item.GetStatLocalizeNextLevel(), "17.75\n17.75\n");
  EXPECT_EQ(ItemResource(ResourceType::ItemType, 1001, 1, 0, 10).GetStatLocalizeNextLevel(), "");
}

TEST_F(StatsTest, TheRollGivesTheFirstHeroOneChanceMore) {
  PlayerCharacter& roster = GetModule<PlayerCharacter>();
  roster.AddCharacterInFoundation(0, roster.GetCharacterWithId(20005));
  roster.AddCharacterInFoundation(1, roster.GetCharacterWithId(20006));
  Random::Seed(1);
  std::map<int, int> rolled;
  for (int i = 0; i < 5000; ++i) ++rolled[UtilityManager::RollRandomAlly()];
  EXPECT_EQ(rolled.size(), 2u);
  // Three chances in five. An even roll would give about 2500, well outside the tolerance.
  EXPECT_NEAR(rolled[20005], 3000, 150);
}

}  // namespace
}  // namespace mergehold
