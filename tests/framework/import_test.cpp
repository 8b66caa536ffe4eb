/*
 * Runs the importer on a temporary folder of CSV sources and reads the results back through an
 * asset store. The fixture first writes a sound set: a register that ties table files to types,
 * two tables and one text sheet. Tests then import it as it is, remove a source, or overwrite one
 * file with a broken version to see the error and that no output appears.
 */
#include "import/import.h"

#include <fstream>

#include <unistd.h>

#include "framework/localization/localization.h"
#include "framework_test.h"
#include "sample_tables.h"

namespace mergehold {
namespace {

using namespace sample;
namespace fs = std::filesystem;

struct StageTable {
  static void Describe(Fields<StageTable>& fields) { fields.Required("dataGroups", &StageTable::dataGroups); }
  std::vector<Stage> dataGroups;
};

struct SpawnRules {
  static void Describe(Fields<SpawnRules>& fields) { fields.Required("dataGroups", &SpawnRules::dataGroups); }
  // Gives the importer a rule to break that concerns the finished record and not a single cell.
  void AfterRead(const DataNode& node) const {
    if (dataGroups.count < 0) node.Fail("the count is negative");
  }
  Spawn dataGroups;
};

constexpr char kRegister[] = "tables/define_collection.csv";

// The given row lands in row 3, below the header and the stage table, which is the number the
// error messages show.
std::string RegisterWith(std::string_view row) {
  return fmt::format("id,class_collection,class_data,asset_path\n1,StageTable,Stage,Tables/stages\n{}", row);
}

// Eight columns, so a complete row has a key and seven texts.
std::string SheetWith(const std::string& rows) { return "key,en,fr,ru,id,ja,ko,zh-CN\n" + rows; }

class ImportTest : public FrameworkTest {
 protected:
  ImportTest() { WriteSoundSources(); }
  ~ImportTest() override { fs::remove_all(folder); }

  // Clears the folder first, which also removes the built output inside it, so no case sees what
  // an earlier one left.
  void WriteSoundSources() {
    fs::remove_all(folder);
    Write(kRegister, RegisterWith("2,SpawnRules,Spawn,Tables/rules"));
    Write("tables/deep/stages.csv", kStagesCsv);
    // Starts with a UTF-8 byte order mark, which must not become part of the first key.
    Write("tables/rules.csv", "\xEF\xBB\xBFid,value\ncount,3\ntimeInterval,0.5");
    // French swaps the placeholders: their order may differ from English, but not their set.
    Write("texts/menu.csv",
          SheetWith(R"(score,"{0} of {1}\n",{1} : {0},{0}/{1},{0}/{1},{0}/{1},{0}/{1},{0}/{1})"));
  }
  void Write(const std::string& file, std::string_view text) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << text;
  }
  void Import() {
    TableTypes types;
    types.Add<StageTable, SpawnRules>();
    importer::Import(folder, built, folder / "listing.txt", types);
  }

  // The process id keeps test runs at the same time apart. Must stay above built, which is derived
  // from it.
  const fs::path folder = fs::temp_directory_path() / fmt::format("mergehold_import_{}", getpid());
  const fs::path built = folder / "built";
};

TEST_F(ImportTest, TablesComeBackFromTheAssetStoreWithTheSameValues) {
  Import();
  AssetStore store(built);
  EXPECT_EQ(store.Require<StageTable>("Tables/stages").dataGroups, Stages());
  EXPECT_EQ(store.Require<SpawnRules>("Tables/rules").dataGroups, (Spawn{3, 0.5f}));
}

TEST_F(ImportTest, EveryCultureGetsASheetUntilItsSourceIsGone) {
  Import();
  AssetStore store(built);
  std::map<std::string, std::string> scores;
  for (const SystemLanguage language : Locale::SupportLanguages()) {
    const std::string path = LanguageData::AssetPath(Locale::GetCultureInfoByLanguage(language), "menu");
    scores[Locale::GetCultureInfoByLanguage(language).name] =
        store.Require<LanguageData>(path).data.at("score");
  }
  EXPECT_EQ(scores["fr"], "{1} : {0}");
  EXPECT_EQ(scores["zh-CN"], "{0}/{1}");
  // German has no column in the sheet and falls back to the English text.
  EXPECT_EQ(scores["de"], "{0} of {1}\n");

  // The next import must also delete what it built from this source, for every culture.
  fs::remove(folder / "texts/menu.csv");
  Import();
  EXPECT_THAT(store.List("Localization"), ElementsAre());
}

TEST_F(ImportTest, ABrokenFileIsNamedWithItsRowAndNothingIsWritten) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"tables/rules.csv", "count,time_interval\n\n1,soon", "rules.csv:3: row 2: \"soon\" is not a number"},
      {"tables/rules.csv", "count\n1", "rules.csv:1: row 1: Key is not exist: timeInterval"},
      {"tables/rules.csv", "count,time_interval\n1,1\n2,2", "row 3: the table must hold one record"},
      {"tables/rules.csv", "count,time_interval\n-1,1", "rules.csv: at /: the count is negative"},
      {"tables/rules.csv", "", "rules.csv: the file is missing or empty"},
      {"tables/stages.csv", kStagesCsv, "stages.csv: another file has this name"},
      {kRegister, RegisterWith("2,SpawnRules,Spawn,Tables/my_rules"),
       "rules.csv: define_collection.csv has no row"},
      {kRegister, RegisterWith("2,Rules,Spawn,Tables/rules"), "row 3: Type is null: Rules"},
      {kRegister, RegisterWith("2,SpawnRules,Stage,Tables/rules"), "row 3: Type is null: Stage"},
      {kRegister, RegisterWith("2,SpawnRules,Spawn,../rules"),
       "row 3: the asset path leaves the content folder"},
      {"texts/menu.csv", SheetWith("yes,Yes,"), "menu.csv:2: row 2: yes has no text in fr"},
      {"texts/menu.csv", SheetWith("n,{0},{O}"), "row 2: n has other placeholders in fr than in English"},
      {"texts/menu.csv", SheetWith("hi,Hello, hero,b,c,d,e,f,g"), "row 2: hi has too many cells"},
      {"texts/menu.csv", SheetWith("hi,a,b,c,d,e,f,g\nhi,Hi"), "row 3: Key is duplicate: hi"},
      {"texts/menu.csv", "key,en,fr,ru,id,ja,zh-CN", "row 1: the column ko is missing"},
      {"texts/menu.csv", "key,en,jp", "row 1: there is no culture jp"},
  };
  for (const auto& [file, text, message] : cases) {
    WriteSoundSources();
    Write(file, text);
    EXPECT_THAT(FailureOf([this] { Import(); }), HasSubstr(message));
    // Even when the other files are sound, one broken file must keep the output folder from being
    // made.
    EXPECT_FALSE(fs::exists(built)) << message;
  }
  // Errors gather over the whole loop, so this also shows that the other cases log none.
  EXPECT_THAT(TakeErrors(), ElementsAre("Warning! Not exist DefineDataCollection, check out csvReimport"));
}

}  // namespace
}  // namespace mergehold
