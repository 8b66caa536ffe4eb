/*
 * Gathers all assets in memory, then deletes the built files whose assets are gone, writes the
 * rest and finally the listing. An import that throws thus leaves the built folder as it was.
 */
#include "import/import.h"

#include <fstream>

#include "import/tables.h"
#include "import/texts.h"

namespace mergehold::importer {
namespace {

/// Goes through a second name, so that a build that is interrupted leaves no half-written file.
void WriteIfChanged(const fs::path& file, const std::string& text) {
  // An unchanged file keeps its modification time, so build steps that depend on it need not run
  // again.
  if (fs::exists(file) && ReadText(file) == text) return;
  fs::create_directories(fs::absolute(file).parent_path());
  const fs::path draft = fs::path(file).concat(".draft");
  std::ofstream out(draft, std::ios::binary);
  out << text;
  out.close();
  // Checked after close, because buffered text may only fail to reach the disk then.
  if (!out) throw std::runtime_error("cannot write " + draft.string());
  fs::rename(draft, file);
}

}  // namespace

void Import(const fs::path& source, const fs::path& built, const fs::path& listing, const TableTypes& types) {
  ImportedAssets assets = ImportTables(source / "tables", types);
  assets.merge(ImportTexts(source / "texts"));

  const auto fileOf = [&](const std::string& assetPath) { return built / (assetPath + ".json"); };
  // On a first build there is no listing, and the loop removes nothing.
  std::ifstream earlier(listing);
  for (std::string path; std::getline(earlier, path);) {
    if (!assets.contains(path)) fs::remove(fileOf(path));
  }

  std::string paths;
  for (const auto& [path, json] : assets) {
    WriteIfChanged(fileOf(path), json);
    paths += path + '\n';
  }
  WriteIfChanged(listing, paths);
}

}  // namespace mergehold::importer
