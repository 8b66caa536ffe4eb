/*
 * Checks an example that registers services and opens windows, one that counts changes of
 * language, and the sample tables imported as assets. The three suites are aliases of one fixture
 * without a start scene, so each test calls StartIn itself. The scene tests press buttons and read
 * labels and services; the table test needs a scene only to have the assets at hand and reads them
 * through Sample.
 */
#include "devtools/examples/screen_ids.h"
#include "devtools/sample_tables.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scenes.h"
#include "framework/context/context.h"
#include "framework/context/update_system.h"
#include "framework/localization/localization.h"
#include "game/audio/sound_manager.h"
#include "scenarios/devtools/devtools_test.h"

namespace mergehold {
namespace {

namespace ScreenIds = Examples::Quorvel::ScreenIds;
using ServiceExample = DevToolsTest;
using LocalizationExample = DevToolsTest;
using SampleTables = DevToolsTest;

TEST_F(ServiceExample, RegistersItsServicesAndOpensBothWindows) {
  StartIn("ServiceExample");
  const Context& context = Context::Current();
  EXPECT_TRUE(context.GetService<Localization>() && context.GetService<SoundManager>());
  // Counts its own updates: three steps after Add must give exactly three ticks.
  struct Counter : IUpdateSystem {
    void OnUpdate(float) override { ++ticks; }
    int ticks = 0;
  } counter;
  context.GetService<GlobalUpdateSystem>()->Add(&counter);
  Step(3);
  EXPECT_EQ(counter.ticks, 3);

  Press("open_shop");
  EXPECT_EQ(CurrentWindow(), ScreenIds::ShopWindow);
  Press("close_popup");
  Press("select_world");
  // The number is not fixed, so only its range from 0 to 19 is checked. A label that is no number
  // makes stoi throw, which fails the test too.
  const int world = std::stoi(TextOf("number_text"));
  EXPECT_TRUE(world >= 0 && world < 20) << world;
  Press("close_btn");
  EXPECT_EQ(CurrentWindow(), ScreenIds::HomeWindow);
}

TEST_F(ServiceExample, StopsWhereAnotherBootstrapHasRun) {
  // The bootstrap of UIScene has run by the time the example is loaded. The example must then log
  // one error and stop, and the frame of the first scene must be gone as well.
  StartIn("UIScene");
  Scenes::Current().Load("ServiceExample");
  Wait(1);
  EXPECT_EQ(log.Take(LogLevel::Error).size(), 1);
  EXPECT_FALSE(UIFrame::Instance());
}

TEST_F(LocalizationExample, CountsOnlyRealChangesOfLanguage) {
  beforeBoot = [] {
    for (const auto& [culture, text] : {std::pair{"en", "Arena"}, {"id", "Gelanggang"}}) {
      // Defines one known text in two cultures before the boot, so that the labels below do not
      // depend on the shipped translations.
      Assets().Define(LanguageData::AssetPath({culture}, "mail"),
                      ToJson(LanguageData{{{"event_arena_subject", text}}}));
    }
  };
  StartIn("LocalizationExample");
  // The second press picks the language already in use and is not counted, so the label says 1.
  // Going back to English is the second real change.
  Press("indonesia", 2);
  EXPECT_EQ(TextOf("content"), "Gelanggang 1");
  Press("english");
  EXPECT_EQ(TextOf("content"), "Arena 2");
}

// Adds the common path, so that "wagons" asks for Collection/samples/sample_wagons.
template <class T>
const T& Sample(const std::string& name) {
  return Assets().Require<T>("Collection/samples/sample_" + name);
}

TEST_F(SampleTables, EveryShapeIsImported) {
  StartIn("LocalizationExample");
  // Quotes, and a line break inside a cell, must survive the import.
  const auto& tower = Sample<CSVImportExample>("wagons").m_Sample.at(1);
  EXPECT_EQ(tower.model, R"(Siege Tower "Tall Tom")");
  EXPECT_EQ(tower.description, "Five floors\nBring your own ladder");

  // Comparing the JSON text checks the names, values and order of all fields at once.
  EXPECT_EQ(ToJson(Sample<ConstDataTable>("constants").dataGroups),
            R"({"maxhp":250,"type":"keep","intarray":[1,2,3],"floatarray":[0.5,1.25],)"
            R"("stringarray":["wood","stone","iron"]})");

  const auto& groups = Sample<ShopGroupExample>("shop_groups").shopGroups;
  // Sizes are asserted rather than expected, because the lines after them index into the lists.
  ASSERT_EQ(groups.size(), 2);
  ASSERT_EQ(groups[0].shops.size(), 2);
  const auto& stocks = groups[0].shops[0].rewardStocks;
  ASSERT_EQ(stocks.size(), 2);
  EXPECT_EQ(stocks[0].resources.size(), 2);
  EXPECT_EQ(stocks[1].reward.moneyValue, 900);

  EXPECT_EQ(Sample<SpawnEnemyExample>("spawns").spawnEnemies.at(0).bonuses.at(1).bonusMoveSpeed, 5);

  const RankingData::Item& third = Sample<RankingData>("ranking").itemDict.at(3);
  EXPECT_EQ(third.country, RankingData::Country::fi);
  EXPECT_EQ(third.win.size(), 2);
}

}  // namespace
}  // namespace mergehold
