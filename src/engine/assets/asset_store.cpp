/*
 * Finds JSON assets by path, in memory or in the content folder, and parses them. ReadText is the
 * source for the other reads: a missing file gives an empty result, which RequireDocument turns
 * into an error, while other read failures throw DataError. ReadExtended also follows "extends"
 * and merges the files into one document.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/whole_file.h"

namespace mergehold {

namespace fs = std::filesystem;

AssetStore::AssetStore(fs::path folder) : folder_(std::move(folder)) {
  if (!fs::is_directory(folder_)) {
    throw DataError(fmt::format("the content folder {} is missing", folder_.string()));
  }
}

void AssetStore::Define(std::string path, std::string json) { defined_[std::move(path)] = std::move(json); }

std::optional<std::string> AssetStore::ReadText(const std::string& path, std::string* missing) const {
  // Defined text hides a file of the same path.
  if (const auto defined = defined_.find(path); defined != defined_.end()) return defined->second;
  try {
    return ReadWholeFile(FileOf(path, ".json"), kMaxFileBytes);
  } catch (const FileError& error) {
    if (!error.IsMissing()) throw DataError(error.what());
    if (missing) *missing = error.what();
    return std::nullopt;
  }
}

std::optional<Document> AssetStore::ReadDocument(const std::string& path) const {
  const std::optional<std::string> text = ReadText(path);
  if (!text) return std::nullopt;
  return Document::Parse(path + ".json", *text);
}

Document AssetStore::RequireDocument(const std::string& path) const {
  std::string missing;
  const std::optional<std::string> text = ReadText(path, &missing);
  if (!text) throw DataError(missing);
  return Document::Parse(path + ".json", *text);
}

std::optional<Document> AssetStore::ReadExtended(const std::string& path) const {
  std::vector<Document> chain;
  for (std::optional<Document> next = ReadDocument(path); next;) {
    const auto base = chain.emplace_back(std::move(*next)).Root().Find("extends");
    if (!base) break;
    next = ReadDocument(base->String());
    if (!next) base->Fail(fmt::format("there is no asset \"{}\"", base->String()));
    // Checked before the file joins the chain, so a circle such as a, b, a stops here instead of
    // looping forever.
    if (std::ranges::count(chain, next->File(), &Document::File) > 0) base->Fail("the file extends itself");
  }
  if (chain.empty()) return std::nullopt;
  Json merged;
  // Goes from the farthest base to the file itself, so the nearer file wins.
  for (auto layer = chain.rbegin(); layer != chain.rend(); ++layer) Overlay(merged, layer->Value());
  merged.erase("extends");
  return Document(chain.front().File(), std::move(merged));
}

fs::path AssetStore::FileOf(std::string_view path, std::string_view extension) const {
  return folder_ / fmt::format("{}{}", path, extension);
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
  std::vector<std::string> paths;
  std::error_code missing;
  // With the error code, a missing folder yields an empty list instead of throwing.
  for (const fs::path& file : fs::recursive_directory_iterator(folder_ / folder, missing)) {
    if (file.extension() != ".json") continue;
    // Gives a path that the read methods accept: rigs/hero.json becomes rigs/hero.
    paths.push_back(file.lexically_relative(folder_).replace_extension().generic_string());
  }
  // Directory order is unspecified; sorting makes the list repeatable.
  std::ranges::sort(paths);
  return paths;
}

void AssetStore::ThrowMissing(std::string_view path) {
  throw DataError(fmt::format("there is no asset \"{}\"", path));
}

// Objects merge key by key, a null removes its key, and an array replaces the base's array whole.
void Overlay(Json& base, const Json& top) { base.merge_patch(top); }

}  // namespace mergehold
