/*
 * Splits each text file by column into one sheet per culture, then writes an asset for every
 * supported culture. ReadSheets checks the header before AddRow touches a row, so AddRow can rely
 * on the key and English columns and on known, distinct cultures.
 */
#include "import/texts.h"

#include <set>

#include "framework/localization/localization.h"

namespace mergehold::importer {
namespace {

constexpr size_t kKeyColumn = 0, kEnglishColumn = 1;
/// The game is sold in these besides English, so no sheet may fall back to English in them.
constexpr const char* kTranslatedCultures[] = {"fr", "ru", "id", "ja", "ko", "zh-CN"};

/// Sheets by culture name.
using Sheets = std::map<std::string, LanguageData>;

std::set<std::string> AllCultures() {
  std::set<std::string> names;
  for (const SystemLanguage language : Locale::SupportLanguages()) {
    names.insert(Locale::GetCultureInfoByLanguage(language).name);
  }
  return names;
}

/// Whatever stands in braces, such as "{0}". A brace that is never closed counts to the end of the text.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
  std::set<std::string_view> found;
  // Searches on from just after the opening brace, not after the closing one, so a nested brace
  // counts too: "{a{0}" yields "{a{0}" and "{0}".
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    // In "Hi {0}" the braces are at 3 and 5, so the length is 5 + 1 - 3 = 3. The views point into
    // `text`, which must outlive the set.
    found.insert(text.substr(open, close == text.npos ? close : close + 1 - open));
  }
  return found;
}

void AddRow(Sheets& sheets, const SourceFile& file, size_t index) {
  const CsvRow &header = file.Rows().front(), &row = file.Rows()[index];
  const std::string& key = row[kKeyColumn];
  if (key.empty()) file.Fail(index, "the key is missing");
  if (row.size() > header.size())
    file.Fail(index, key + " has too many cells: a text with a comma needs quotes");

  for (size_t column = kEnglishColumn; column < header.size(); ++column) {
    const std::string& culture = header[column];
    // A row may be shorter than the header, so its size is tested before the cell is read.
    if (column >= row.size() || row[column].empty()) {
      file.Fail(index, fmt::format("{} has no text in {}", key, culture));
    }
    // Compared as sets: a translation may reorder or repeat placeholders, so "{1}: {0}" matches
    // "{0}: {1}", but it may not drop or add one.
    if (PlaceholdersOf(row[column]) != PlaceholdersOf(row[kEnglishColumn])) {
      file.Fail(index, fmt::format("{} has other placeholders in {} than in English", key, culture));
    }
    // A repeated key is caught in the English column, the first one filled.
    if (!sheets[culture].data.emplace(key, row[column]).second) file.Fail(index, "Key is duplicate: " + key);
  }
}

Sheets ReadSheets(const SourceFile& file, const std::set<std::string>& cultures) {
  const CsvRow& header = file.Rows().front();
  if (header.size() <= kEnglishColumn || header[kKeyColumn] != "key" || header[kEnglishColumn] != "en") {
    file.Fail(0, "the header must begin with key,en");
  }
  Sheets sheets;
  for (size_t column = kEnglishColumn; column < header.size(); ++column) {
    if (!cultures.contains(header[column])) file.Fail(0, "there is no culture " + header[column]);
    // Creates the sheet even if no rows follow, so a file with only a header still gives empty
    // sheets.
    if (!sheets.try_emplace(header[column]).second) file.Fail(0, "Key is duplicate: " + header[column]);
  }
  for (const char* culture : kTranslatedCultures) {
    if (!sheets.contains(culture)) file.Fail(0, fmt::format("the column {} is missing", culture));
  }
  for (size_t row = 1; row < file.Rows().size(); ++row) AddRow(sheets, file, row);
  return sheets;
}

}  // namespace

ImportedAssets ImportTexts(const fs::path& folder) {
  const std::set<std::string> cultures = AllCultures();
  ImportedAssets assets;
  for (const SourceFile& file : SourceFile::AllBelow(folder)) {
    const Sheets sheets = ReadSheets(file, cultures);
    for (const std::string& culture : cultures) {
      const std::string path = LanguageData::AssetPath({culture}, file.Path().stem().string());
      // The header check guarantees an "en" sheet, so `at` finds one either way.
      const LanguageData& sheet = sheets.at(sheets.contains(culture) ? culture : "en");
      // The path uses the file name without folder or extension, so equal names in two folders
      // collide here.
      if (!assets.emplace(path, ToJson(sheet)).second) file.Fail("another file has this name");
    }
  }
  return assets;
}

}  // namespace mergehold::importer
