/*
 * Sets up the world that battle scenarios play in: a hook defines small stat and gameplay tables,
 * and the helpers start the scene, place heroes and enemies, and measure the outcome. The hook
 * reads the fixture when it runs, so a test changes `rounds` or the seeded preferences before it
 * starts the battle. The helpers reach the scene through its singletons and need a started battle.
 */
#include "scenarios/battle/battle_test.h"

#include "battle/flow/generator.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/world.h"
#include "game/config/battle_tables.h"
#include "game/config/stat_tables.h"
#include "game/player/player_money.h"

namespace mergehold {
namespace {

using enum StatType;

template <class Table>
void Define(const std::string& name, const Table& table) {
  Assets().Define("Collection/character/" + name, ToJson(table));
}

/// Adds a fighter's row and coefficients to their tables.
template <class Rows, class Config, class Row>
void AddFighter(Rows& rows, Config& config, Row row, std::vector<StatConfigData> stats) {
  // The row is a copy that first collects its stat types and is then appended. The coefficients go
  // to a container with the same id in the other table.
  auto& container = config.dataGroups.emplace_back();
  container.id = row.id;
  for (const StatConfigData& stat : stats) {
    row.statTypes.push_back(stat.statType);
    container.characterStat.push_back({stat});
  }
  rows.dataGroups.push_back(row);
}

}  // namespace

BattleTest::BattleTest() {
  seededPreferences["TUTORIAL"] = R"({"0":5})";
  beforeBoot = [this] {
    CharacterStatCollection heroes;
    CharacterStatConfigCollection heroConfig;
    for (int id = CharacterId::kFirstHero; id <= CharacterId::kLastHero; ++id) {
      // Attack grows with the star: a hero of three stars has 300.
      AddFighter(heroes, heroConfig, CharacterStatData{id, kCoolDown, {}, kHeroRange, 2, 1},
                 {{Atk, kHeroAtk, 0, kHeroAtk}, {Hp, 100}, {AtkSpeed, 1}, {SkillSpeed, 1}});
    }
    // The keep shares the heroes' table. Its attack is the aura that heroes on the field receive:
    // 100 + 50 = 150.
    AddFighter(heroes, heroConfig, CharacterStatData{CharacterId::kTarget}, {{Atk, kKeepAtk}, {Hp, kKeepHp}});
    Define("character_stats", heroes);
    Define("character_config", heroConfig);

    EnemyStatCollection enemies;
    EnemyStatConfigCollection enemyConfig;
    for (int id = CharacterId::kFirstEnemy; id <= CharacterId::kDragon; ++id) {
      // Four hits of 125 use up the keep's health of 500.
      AddFighter(enemies, enemyConfig, EnemyStatData{id, 0, {}, kEnemyRange, 1},
                 {{Atk, kEnemyAtk},
                  {Hp, kEnemyHp},
                  {AtkSpeed, 1},
                  {Speed, id == kWalker ? kWalkSpeed : 0},
                  {SummonPointDrop, kEnemyDrop}});
    }
    Define("enemy_stats", enemies);
    Define("enemy_config", enemyConfig);

    // `rounds` is spliced in as it stands, so it has to be a JSON array.
    Assets().Define("GamePlayCollection/level_gameplay_config",
                    R"({"dataGroups": [{"stage": 101001, "dataRounds": )" + rounds + "}]}");
    Assets().Define("GamePlayCollection/gameplay_common_config",
                    R"({"dataGroups": {"mergeMax": 5, "autoMerge": 101005}})");
  };
}

void BattleTest::StartBattle() { StartIn("GamePlay"); }

void BattleTest::StartSandbox() {
  StartBattle();
  Battle().processController->SetEnabled(false);
  Battle().isTesting = true;
}

int64_t BattleTest::SummonPoints() {
  return DataPlayer::GetModule<PlayerMoney>().GetMoney(MoneyType::SummonPoint).number;
}

// Only a hero on the field joins the battle's list. No aura comes with it: its attack stays at the
// bare 100 until a later move touches the field.
Ally& BattleTest::Put(RollSlot& slot, int heroId, int star) {
  Ally& hero = *slot.Summon(heroId);
  hero.SetStar(star);
  hero.LoadData();
  const bool onField = Board().rollSlotListInGamePlay->Contain(slot);
  slot.SetLayer(onField);
  if (onField) Battle().AddAlly(hero);
  return hero;
}

void BattleTest::Move(RollSlot& from, RollSlot& to) {
  Board().BeginDrag(from);
  Board().Drop(to);
  Board().EndDrag();
}

Enemy& BattleTest::Spawn(Vec2 at, int id, bool isBoss) {
  Enemy& enemy = Generator::instance()->GenerateEnemyWithId({.characterId = id, .isBoss = isBoss});
  enemy.Object().SetPosition(Vec3(at, 0));
  return enemy;
}

std::vector<Enemy*> BattleTest::SpawnRow(int count) {
  std::vector<Enemy*> row;
  for (int i = 0; i < count; ++i) row.push_back(&Spawn({0.5f * static_cast<float>(i), 0}));
  return row;
}

// Measured from an ordinary enemy's health, so an unhurt boss with 15,000 would give -5,000.
std::vector<float> BattleTest::DamageOf(const std::vector<Enemy*>& enemies) {
  std::vector<float> damage;
  for (const Enemy* enemy : enemies) damage.push_back(kEnemyHp - enemy->GetHp());
  return damage;
}

int BattleTest::InUse(std::string_view name) {
  const auto inUse = [name](const Pooled* pooled) {
    return !pooled->IsFree() && pooled->Object().Name() == name;
  };
  return static_cast<int>(std::ranges::count_if(World::Current().Root().GetAllInChildren<Pooled>(), inUse));
}

}  // namespace mergehold
