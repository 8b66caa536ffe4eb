/*
 * Reads a CSV file into rows when constructed, and turns later complaints about it into errors
 * that name the file and place. The importers for tables and texts both get their files from
 * AllBelow.
 */
#include "import/source_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/data.h"

namespace mergehold::importer {
namespace {

/// Spreadsheets put this before the header.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string ReadText(const fs::path& file) {
  std::ostringstream text;
  // A file that did not open inserts nothing, which leaves the text empty instead of throwing.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

SourceFile::SourceFile(fs::path path) : path_(std::move(path)) {
  std::string text = ReadText(path_);
  // Left in place, the mark would become part of the first header cell, and "key" would not match.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  rows_ = ParseCsv(text, ',', &lines_);
  if (rows_.empty()) Fail("the file is missing or empty");
}

std::vector<SourceFile> SourceFile::AllBelow(const fs::path& folder) {
  std::vector<SourceFile> files;
  std::error_code missing;
  for (const fs::path& file : fs::recursive_directory_iterator(folder, missing)) {
    if (file.extension() == ".csv") files.emplace_back(file);
  }
  // Directory order is unspecified; sorting makes the same file fail first on every machine.
  std::ranges::sort(files, {}, &SourceFile::Path);
  return files;
}

void SourceFile::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}", path_.string(), problem));
}

void SourceFile::Fail(size_t row, std::string_view problem) const {
  throw DataError(fmt::format("{}:{}: row {}: {}", path_.string(), lines_.at(row), row + 1, problem));
}

}  // namespace mergehold::importer
