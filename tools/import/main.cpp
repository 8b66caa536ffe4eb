// import SOURCE BUILT LISTING: turns the CSV tables and text sheets of the folder SOURCE into assets in
// BUILT. See docs/tables.md.
#include "devtools/sample_tables.h"
#include "engine/assets/asset_store.h"
#include "game/config/table_types.h"
#include "import/import.h"

int main(int argc, char** argv) {
  using namespace mergehold;
  enum Argument { Source = 1, Built, Listing, End };
  if (argc != End) {
    fmt::print(stderr, "usage: import SOURCE BUILT LISTING\n");
    return 2;
  }
  try {
    Runtime runtime;
    Runtime::Provide<AssetStore>(std::make_shared<AssetStore>(argv[Source]));
    TableTypes types;
    AddGameTables(types);
    AddSampleTables(types);
    importer::Import(argv[Source], argv[Built], argv[Listing], types);
  } catch (const std::exception& error) {
    fmt::print(stderr, "import: {}\n", error.what());
    return 1;
  }
}
